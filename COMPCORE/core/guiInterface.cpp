// guiInterface: message texts, the message box, status box, pass phrase, adapters and the
// window-less hosts behind them. The IDE installs its own windows through the setters; until it
// does, every call lands in a host that needs no window.
#include "guiInterface.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <random>
#include <sstream>
#include <system_error>

#include "BoundedFormat.h"
#include "driver/CC_GO.h"
#include "input/CC_GLINE.h"
#include "CC_MISC.h"
#include "FileReplace.h"
#include "MeasuringCopy.h"
#include "SEAM_SETTINGS.h"
#include "SEAM_TARGET.h"
#include "StringResources.h"

// ================================ Message text by id ==========================================

uint32_t LoadResString(uint32_t id, char *buf, uint32_t size)
{
    // A null buffer or a zero size writes nothing and returns 0. This lets a caller pass an empty
    // tail, such as the space left after a prefix has filled a box text, without any write
    // happening.
    if (!buf || size == 0)
        return 0;
    std::string_view text = string_resource(id);
    // The text is cut to size - 1 bytes so the terminator always fits. For example, a 30-character
    // text loaded into a 10-byte buffer copies 9 characters and returns 9. The return value is the
    // length copied, not the length of the full text.
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    if (n > 0)
        std::memcpy(buf, text.data(), n);
    // The terminator is written even when n is 0, so an id without text leaves an empty string and
    // returns 0.
    buf[n] = '\0';
    return static_cast<uint32_t>(n);
}

uint32_t LoadShownResString(uint32_t id, char *buf, uint32_t size)
{
    uint32_t n = LoadResString(id, buf, size);
    // The fallback runs only when the id gave no characters at all. A text that was cut short
    // still counts as found and is returned as it stands.
    if (n > 0 || !buf || size == 0)
        return n;
    return static_cast<uint32_t>(
        bounded_format_to(buf, size, "Message %u has no text.", static_cast<unsigned>(id)));
}

std::string GetResString(uint32_t id)
{
    // n, not a scan for the terminator, sets the length of the result, which holds at most
    // kBoundedFormatMax - 1 characters.
    char text[kBoundedFormatMax];
    uint32_t n = LoadResString(id, text, sizeof text);
    return std::string(text, n);
}

std::string GetResStringFormatted(uint32_t id, ...)
{
    char format[kBoundedFormatMax];
    // The format is the id's own text. An id without text leaves an empty format, so the result is
    // empty whatever arguments follow.
    LoadResString(id, format, sizeof format);
    va_list args;
    va_start(args, id);
    std::string text = bounded_vformat(format, args);
    va_end(args);
    return text;
}

// ================================ Message box and splash ======================================

namespace {
TMessageBoxHost *g_box_host = nullptr;
TSplashHost *g_splash_host = nullptr;

class WindowlessSplashHost : public TSplashHost {
public:
    bool IsVisible() const override { return false; }
    void Hide() override {}
    void SetText(const std::string &) override {}
    void Repaint() override {}
};
} // namespace

int unattended_answer(unsigned flags)
{
    // This is the answer a box gets when nobody can click. An OK-only box gets OK, a yes/no box
    // gets No, and any other button set gets Cancel.
    switch (flags & kMbButtonsMask) {
    case kMbOk:
        return kIdOk;
    case kMbYesNo:
        return kIdNo;
    default:
        return kIdCancel;
    }
}

int WindowlessMessageBoxHost::ShowMessageBox(const std::string &text, const std::string &caption,
                                             unsigned flags)
{
    // The box is written to standard error as "caption: text", or as the bare text when the
    // caption is empty.
    std::cerr << (caption.empty() ? std::string() : caption + ": ") << text << '\n';
    return unattended_answer(flags);
}

TMessageBoxHost &message_box_host()
{
    // The windowless host is built on the first call and serves only while no host is installed.
    // set_message_box_host(nullptr) falls back to it again.
    static WindowlessMessageBoxHost windowless;
    return g_box_host ? *g_box_host : windowless;
}

void set_message_box_host(TMessageBoxHost *host) { g_box_host = host; }

int ShowAppMessageBox(const std::string &text, const std::string &caption, unsigned flags)
{
    end_run_ahead_here();  // the windows are the compile's
    return message_box_host().ShowMessageBox(text, caption, flags);
}

TSplashHost &splash_host()
{
    static WindowlessSplashHost windowless;
    return g_splash_host ? *g_splash_host : windowless;
}
void set_splash_host(TSplashHost *host) { g_splash_host = host; }

// ================================ Status box ==================================================

cDialogControl gDialogControl;
bool gStatusBoxShown = false;

// Grows the tail component by component while "head...tail" still fits.
std::string fit_path_in_characters(const std::string &path, int width, int char_width,
                                   int &result_width)
{
    auto fits = [&](const std::string &s) {
        // Fitting is counted in characters. For example, 10 characters at a char_width of 8 need a
        // width of 80.
        return static_cast<int>(s.size()) * char_width <= width;
    };
    std::string result = path;
    if (!fits(path)) {
        // This finds the first separator after any leading separators, so the root and first
        // component stay in head. For example, "/usr/lib/x/y.c" gives head "/usr/".
        std::size_t first = path.find_first_of("/\\", path.find_first_not_of("/\\"));
        std::string head = first == std::string::npos ? "" : path.substr(0, first + 1);
        std::size_t last = path.find_last_of("/\\");
        // tail starts at the last separator and keeps it, so "/usr/lib/x/y.c" starts with tail
        // "/y.c".
        std::string tail = last == std::string::npos ? path : path.substr(last);
        result.clear();
        std::size_t cut = last;
        // Each pass moves one more component from the left into the tail. It stops when no
        // separator is left before cut, or when head + "..." + the longer tail no longer fits. For
        // "/usr/lib/x/y.c" the first candidate is "/usr/.../x/y.c".
        while (cut != std::string::npos && cut > first && first != std::string::npos) {
            std::size_t prev = path.find_last_of("/\\", cut - 1);
            if (prev == std::string::npos || prev < first)
                break;
            std::string candidate = head + "..." + path.substr(prev);
            if (!fits(candidate))
                break;
            tail = path.substr(prev);
            cut = prev;
        }
        std::string candidate = head + "..." + tail;
        if (fits(candidate)) {
            result = candidate;
        } else {
            // When even head + "..." + the last component does not fit, the result is dots plus
            // the end of the file name. room is the number of whole characters that fit. A width
            // of 50 at 8 per character gives room 6, which means "..." plus the name's last 3
            // characters. A room of 3 or less gives only dots, and 0 gives "".
            std::size_t room =
                width > 0 && char_width > 0 ? static_cast<std::size_t>(width / char_width) : 0;
            std::string name = last == std::string::npos ? path : path.substr(last + 1);
            if (room <= 3)
                result = std::string("...").substr(0, room);
            else
                result = "..." + name.substr(name.size() > room - 3 ? name.size() - (room - 3) : 0);
        }
    }
    // result_width is in the same units as width, so the caller can size its label to it.
    result_width = static_cast<int>(result.size()) * char_width;
    return result;
}

void WindowlessStatusBox::MeasureText(const std::string &text, int &width, int &height) const
{
    // The windowless measure assumes 8 units per character and a height of 16, the same character
    // width its FitPath uses.
    width = static_cast<int>(text.size()) * 8;
    height = 16;
}

std::string WindowlessStatusBox::FitPath(const std::string &path, int width,
                                         int &result_width) const
{
    return fit_path_in_characters(path, width, 8, result_width);
}

cDialogControl::cDialogControl() = default;
cDialogControl::~cDialogControl() = default;

void cDialogControl::SetBoxFactory(StatusBoxFactory factory) { m_factory = std::move(factory); }

void cDialogControl::ShowStatusBox(bool show_cancel, const std::string &title,
                                   const std::string &prefix)
{
    // In splash mode no box is ever made. Texts reach the splash host through SizeStatusBoxToText
    // and SetStatusBoxText instead.
    if (m_splash_mode)
        return;
    // The box is made once and reused by later calls. A factory set afterwards takes effect only
    // after CloseStatusBox or a user's close has dropped the box. Without a factory, a windowless
    // box is used.
    if (!m_box)
        m_box = m_factory ? m_factory() : std::make_unique<WindowlessStatusBox>();
    if (!m_box)
        return; // the factory could not make a box: status output goes nowhere
    // The prefix is kept for SizeStatusBoxToText, which puts it on the line above every later
    // text.
    m_prefix = prefix;
    gStatusBoxShown = true;
    m_box->SetTitle(title);
    m_box->SetCancelVisible(show_cancel);
    m_box->Show();
}

void cDialogControl::SizeStatusBoxToText(const std::string &text)
{
    if (m_splash_mode) {
        // A splash line always begins with a space. A text that already starts with one is left
        // unchanged.
        std::string line = (!text.empty() && text[0] == ' ') ? text : " " + text;
        splash_host().SetText(line);
        splash_host().Repaint();
        return;
    }
    if (!m_box)
        return;
    int panel_width = m_box->PanelWidth();
    int panel_height = m_box->PanelHeight();
    // With a prefix, the label covers the whole panel. Without one, the label is sized to the
    // measured text and centred in the panel.
    if (!m_prefix.empty()) {
        m_box->SetMessageLabel(m_prefix + "\n" + text, 0, 0, panel_width, panel_height);
    } else {
        int text_width = 0, text_height = 0;
        m_box->MeasureText(text, text_width, text_height);
        int width = std::min(text_width, panel_width);
        // The line count is the text width divided by the panel width, plus one. For example, a
        // 500-wide text in a 200-wide panel gives 3 lines, so the height is 48 with the windowless
        // measure. The width is capped at 200, which puts the x offset at 0.
        int lines = panel_width > 0 ? text_width / panel_width + 1 : 1;
        int height = lines * text_height;
        m_box->SetMessageLabel(text, (panel_width - width) / 2, (panel_height - height) / 2,
                               width, height);
    }
    m_box->Repaint();
}

void cDialogControl::SetStatusBoxPathText(const std::string &text)
{
    if (!m_box)
        return;
    int width = 0;
    // The path is fitted to the panel width. The width the fitting reports is the one handed to
    // the label.
    std::string fitted = m_box->FitPath(text, m_box->PanelWidth(), width);
    m_box->SetFileNameLabel(fitted, width);
}

void cDialogControl::SetStatusBoxText(const std::string &title)
{
    if (m_splash_mode) {
        SizeStatusBoxToText(title);
        return;
    }
    if (m_box)
        m_box->SetTitle(title);
}

void cDialogControl::PumpStatusBoxMessages()
{
    end_run_ahead_here();  // the windows are the compile's
    // m_pumping is cleared on both ways out, before either throw, so it is never left set after a
    // close.
    m_pumping = true;
    if (m_box)
        m_box->ProcessOneMessage();
    if (m_box && m_box->ClosedByUser()) {
        // The error is taken before the box is destroyed. If the box held one, that error reaches
        // the caller in place of a plain user cancel.
        const std::exception_ptr kept = m_box->TakeCancelError();
        m_box->Close();
        // The box is dropped and the shown flag is cleared before throwing. This way the catching
        // code finds no box, and the next ShowStatusBox makes a new one.
        m_box.reset();
        gStatusBoxShown = false;
        m_pumping = false;
        if (kept)
            std::rethrow_exception(kept);
        throw xUserCancel(KX_HERE);
    }
    m_pumping = false;
}

void cDialogControl::CloseStatusBox()
{
    // The flag is cleared even when there is no box to close.
    gStatusBoxShown = false;
    if (!m_box)
        return;
    if (m_box->IsVisible())
        m_box->Close();
    m_box.reset();
}

// ================================ Pass phrase =================================================

cTCPPassPhraseControl gTCPPassPhraseControl;

void cTCPPassPhraseControl::Ask()
{
    // Nothing is asked while a remembered phrase stands or a dialog is still open. In those cases
    // m_accepted keeps its last value.
    if (m_remember || m_dialog)
        return;
    // The flag is cleared first, so a missing factory, a factory that makes no dialog, or a
    // cancelled dialog all leave the phrase not accepted.
    m_accepted = false;
    if (!m_factory)
        return;
    m_dialog = m_factory();
    if (!m_dialog)
        return;
    if (m_dialog->Execute()) {
        // The phrase is copied within the fixed array, so a longer phrase is cut to fit.
        bounded_copy(m_phrase.data(), m_phrase.size(), m_dialog->Phrase().c_str());
        m_accepted = true;
    }
}

void cTCPPassPhraseControl::Close()
{
    if (!m_dialog)
        return;
    // The remember choice is read when the dialog closes. Once it is true, Ask does nothing until
    // Reset.
    m_remember = m_dialog->Remember();
    m_dialog.reset();
}

void cTCPPassPhraseControl::Reset()
{
    // The stored phrase is overwritten with zeros, not just marked unused.
    m_phrase.fill('\0');
    m_accepted = false;
    m_remember = false;
    m_dialog.reset();
}

// ================================ Adapters ====================================================

void TGuiInterface::AddLine(const char *) {}
void TGuiInterface::BeginUpdate() {}
void TGuiInterface::EndUpdate() {}
uint32_t TGuiInterface::GetNextPosition(uint32_t packed) { return packed; }
void TGuiInterface::SetWindow(TGuiWindow *window) { m_window = window; }

TEditorInterface::TEditorInterface() = default;
TEditorInterface::~TEditorInterface() = default;

void TEditorInterface::SetWindow(TGuiWindow *window)
{
    TGuiInterface::SetWindow(window);
    // m_editor is null when the window is not an edit window. Every editor call below then falls
    // back to a neutral result such as 0, false or an empty text.
    m_editor = dynamic_cast<TEditWindow *>(window);
}

uint32_t TEditorInterface::GetNextPosition(uint32_t packed)
{
    return m_editor ? m_editor->GetNextPosition(packed) : packed;
}

bool TEditorInterface::IsModified() { return m_editor && m_editor->IsModified(); }

// The whole name: a path cut to a fixed buffer would name another file.
const char *TEditorInterface::GetFileName()
{
    // The returned pointer points into a member string. It stays valid until the next GetFileName
    // call on this object.
    m_file_name = m_editor ? m_editor->FileName() : std::string();
    return m_file_name.c_str();
}

uint32_t TEditorInterface::GetCaretPosition() { return m_editor ? m_editor->GetCaretPosition() : 0; }

void TEditorInterface::ClearExecutionPoint()
{
    if (m_editor)
        m_editor->ClearExecutionPoint();
}

void TEditorInterface::SetLineMark(uint32_t packed, const TMarkKind &kind)
{
    if (m_editor)
        m_editor->SetLineMark(packed, kind);
}

const char *TEditorInterface::GetLineText(int line)
{
    std::string text = m_editor ? m_editor->GetLineText(line) : std::string();
    // The copy belongs to this interface. The pointer stays valid until the next GetLineText or
    // FreeLineText.
    m_line_text = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(m_line_text.get(), text.c_str(), text.size() + 1);
    m_line_length = text.size();
    return m_line_text.get();
}

void TEditorInterface::FreeLineText()
{
    m_line_text.reset();
    m_line_length = 0;
}

void TEditorInterface::WriteText(std::ostream &out)
{
    if (m_editor)
        m_editor->WriteText(out);
}

bool TEditorInterface::Save() { return m_editor && m_editor->Save(); }

bool TEditWindow::Save()
{
    std::ostringstream text;
    WriteText(text);
    std::string reason;
    // Only success or failure is returned. The reason the replacement gives is dropped.
    return replace_file_contents(FileName(), text.str(), reason);
}

void TEditorInterface::UpdateMarkers(uint32_t packed)
{
    if (m_editor)
        m_editor->ClearLineMark(packed);
}

void TEditorInterface::BringToTop()
{
    if (m_editor)
        m_editor->BringToTop();
}

TEditorInterface *TEditorInterface::GetWindowInterface()
{
    return m_editor ? m_editor->GetTextEdit() : nullptr;
}

namespace {
// dynamic_cast gives null for a window of another kind or for no window. Each adapter call below
// therefore does nothing unless its window is the expected kind.
template <class W> W *window_as(TGuiWindow *window) { return dynamic_cast<W *>(window); }
} // namespace

void cTextRegister::AddLine(const char *text)
{
    if (auto *w = window_as<TRegistersWindow>(m_window))
        w->AddLine(text ? text : "");
}
void cTextRegister::BeginUpdate()
{
    if (auto *w = window_as<TRegistersWindow>(m_window))
        w->BeginUpdate();
}
void cTextRegister::EndUpdate()
{
    if (auto *w = window_as<TRegistersWindow>(m_window))
        w->EndUpdate();
}

void cTextAssembly::AddLine(const char *text)
{
    if (auto *w = window_as<TDisassemblyWindow>(m_window))
        w->AddDisassemblyLines(text ? text : "");
}
void cTextAssembly::BeginUpdate()
{
    if (auto *w = window_as<TDisassemblyWindow>(m_window))
        w->BeginUpdate();
}
void cTextAssembly::EndUpdate()
{
    if (auto *w = window_as<TDisassemblyWindow>(m_window))
        w->EndUpdate();
}
void cTextAssembly::MarkExecutionLine(uint32_t packed)
{
    if (auto *w = window_as<TDisassemblyWindow>(m_window))
        w->MarkExecutionLine(static_cast<int>(packed & 0xFFFFu), static_cast<int>(packed >> 16));
}
void cTextAssembly::Clear()
{
    // The listed count is reset even when no disassembly window is attached.
    listed_read = 0;
    if (auto *w = window_as<TDisassemblyWindow>(m_window))
        w->Clear();
}

void cTextStack::AddLine(const char *text)
{
    if (auto *w = window_as<TStackWindow>(m_window))
        w->AddLine(text ? text : "");
}

void cTextDump::AddDumpLine(const char *line)
{
    if (auto *w = window_as<TMemoryDumpWindow>(m_window))
        w->AddDumpLine(line ? line : "");
}

// ================================ Main window =================================================

uint8_t comm_state_for_run_state(int state, bool polling)
{
    // Run state 1 gives 7, whose tc_state_phrase is "While Debugging". State 2 gives 6 ("While
    // Polling") when polling, otherwise 7. Every other state gives 0, whose phrase is empty.
    switch (state) {
    case 1:
        return 7;
    case 2:
        return polling ? 6 : 7;
    default:
        return 0;
    }
}

cMainWindow::cMainWindow(TMainWindowHost *host) : m_host(host)
{
    // The host is also the adapter's window, so the base SetWindow and m_host refer to the same
    // object.
    SetWindow(host);
}

void cMainWindow::SetHost(TMainWindowHost *host)
{
    m_host = host;
    SetWindow(host);
}

void cMainWindow::SetCurrentSourceFile(const QBString &file)
{
    m_current_file = file;
    if (m_host)
        m_host->SetCurrentFile(file.c_str());
}

int cMainWindow::GetSourceLineCount() { return m_host ? m_host->GetSourceLineCount() : 0; }

std::string cMainWindow::GetSourceLine(int line)
{
    return m_host ? m_host->GetSourceLine(line) : std::string();
}

TEditorInterface *cMainWindow::GetEditorInterface(const std::string &file, int flags)
{
    TEditWindow *editor = m_host ? m_host->GetEditorForFile(file, flags) : nullptr;
    return editor ? editor->GetTextEdit() : nullptr;
}

TEditorInterface *cMainWindow::FindEditorInterface(const std::string &file)
{
    TEditWindow *editor = m_host ? m_host->FindEditor(file) : nullptr;
    return editor ? editor->GetEditFrame() : nullptr;
}

TRegisterInterface *cMainWindow::GetRegisterInterface(bool force)
{
    return m_host ? m_host->ShowRegistersWindow(force) : nullptr;
}
TAssemblyInterface *cMainWindow::GetAssemblyInterface(bool force)
{
    return m_host ? m_host->ShowDisassemblyWindow(force) : nullptr;
}
TStackInterface *cMainWindow::GetStackInterface(bool force)
{
    return m_host ? m_host->ShowStackWindow(force) : nullptr;
}
TWatchInterface *cMainWindow::GetWatchInterface(bool force)
{
    return m_host ? m_host->ShowWatchesWindow(force) : nullptr;
}
TDumpInterface *cMainWindow::GetDumpInterface()
{
    return m_host ? m_host->ShowDumpWindow(false) : nullptr;
}

void cMainWindow::RefreshDumpWindows()
{
    if (m_host)
        m_host->RefreshDumpWindows();
}

void cMainWindow::RefreshWatches(int argument)
{
    if (!m_host)
        return;
    if (TWatchesWindow *w = m_host->WatchesWindow())
        w->UpdateResults(argument);
}

bool cMainWindow::IsStopped() { return m_host && m_host->IsStopped(); }

void cMainWindow::SetRunState(int state)
{
    // A breakpoint the running program reached as F5 or F4 left debug mode is reported while
    // the next load waits for the board. Taken, it made the IDE stopped outside debug mode, and
    // the next session began as if one were under way: its debug windows were never opened,
    // and the one after took them for closed.
    if (m_host && state != 0 && !m_host->IsDebugging())
        return;
    // This is reached with state 0, while debugging, or with no host at all. Without a host the
    // tracing steps below still run.
    if (m_host)
        m_host->SetRunState(state);
    // With tracing enabled, state 2 starts a capture only when capture on run is set, and state 0
    // always stops it. Other states leave the capture as it is.
    if (!IdePreferences().enable_tracing)
        return;
    if (state == 2 && IdePreferences().trace_capture_on_run)
        target_operations().TraceStartCapture();
    else if (state == 0)
        target_operations().TraceStopCapture();
}

void cMainWindow::ShowIP(uint8_t ip)
{
    m_shown_ip = ip;
    // The IP is shown as two hex digits in status panel 6. For example, 10 shows "IP = 0a".
    if (m_host)
        m_host->SetStatusPanelText(bounded_format("IP = %02x", ip), 6);
}

bool cMainWindow::IsPollingEnabled() { return m_host && m_host->IsPolling(); }

void cMainWindow::ResumePolling()
{
    if (m_host)
        m_host->ResumePolling();
}

void cMainWindow::PausePolling()
{
    if (m_host)
        m_host->PausePolling();
}

// --- The window-less main window ----------------------------------------------------------------

const std::vector<std::string> &SourceFileLines::Lines(const std::string &path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(normalize_separators(path));
    // The file's size and last write time are the cache key. If either cannot be read, the cache
    // is dropped and empty lines are returned.
    const std::uintmax_t size = fs::file_size(p, ec);
    if (ec) {
        Forget();
        return m_lines;
    }
    const auto time = fs::last_write_time(p, ec).time_since_epoch().count();
    if (ec) {
        Forget();
        return m_lines;
    }
    // The cache is reused only for the same path string with the same size and time. A different
    // spelling of the same file reads it again.
    if (m_valid && m_path == path && m_size == size && m_time == time)
        return m_lines;
    // The cache is dropped before opening, so a failed open returns no lines rather than the old
    // file's lines.
    Forget();
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return m_lines;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The text is cut to the bytes actually read, in case the file shrank between the size check
    // and the read.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // m_loads counts only real reads, not the calls answered from the cache.
    ++m_loads;
    m_lines = split_source_lines(text);
    m_path = path;
    m_size = size;
    m_time = static_cast<std::int64_t>(time);
    m_valid = true;
    return m_lines;
}

void SourceFileLines::Forget()
{
    m_valid = false;
    m_path.clear();
    m_lines.clear();
}

int WindowlessMainWindow::GetSourceLineCount()
{
    return static_cast<int>(m_lines.Lines(m_file).size());
}

std::string WindowlessMainWindow::GetSourceLine(int line)
{
    const std::vector<std::string> &lines = m_lines.Lines(m_file);
    // Lines are numbered from 1. Zero, negative numbers and numbers past the end give an empty
    // line.
    if (line < 1 || static_cast<std::size_t>(line) > lines.size())
        return {};
    return lines[static_cast<std::size_t>(line) - 1];
}

void WindowlessMainWindow::SetRunState(int state)
{
    m_run_state = state;
    // The windowless host never polls, so run state 2 here always gives communication state 7.
    gTCState = comm_state_for_run_state(state, false);
}

namespace {
// The windowless main window is owned here, and the adapter only points at it.
// restore_windowless_hosts replaces both the window and that pointer.
std::unique_ptr<WindowlessMainWindow> g_windowless_main = std::make_unique<WindowlessMainWindow>();
cMainWindow g_windowless_adapter(g_windowless_main.get());
FileDialogFactory g_file_dialogs;
FlyOverWatchFactory g_flyover_watches;
} // namespace

cMainWindow *gMainWindowInterface = &g_windowless_adapter;

void set_main_window_interface(cMainWindow *main)
{
    // A null argument restores the windowless adapter. gMainWindowInterface is therefore never
    // null, and the free functions below use it without a check.
    gMainWindowInterface = main ? main : &g_windowless_adapter;
}

void restore_windowless_hosts()
{
    // Any open status box is closed before its factory is cleared, and splash mode is turned off.
    // After that, the next status box is a windowless one.
    gDialogControl.CloseStatusBox();
    gDialogControl.SetSplashMode(false);
    gDialogControl.SetBoxFactory(nullptr);
    gTCPPassPhraseControl.Reset();
    gTCPPassPhraseControl.SetDialogFactory(nullptr);
    // A fresh windowless window starts with no cached source lines and no run state. The adapter
    // is pointed at it on the next line.
    g_windowless_main = std::make_unique<WindowlessMainWindow>();
    g_windowless_adapter.SetHost(g_windowless_main.get());
    g_windowless_adapter.SetCurrentSourceFile(QBString());
    g_windowless_adapter.GetSourcePosition() = 0;
    gMainWindowInterface = &g_windowless_adapter;
    set_message_box_host(nullptr);
    set_splash_host(nullptr);
    g_file_dialogs = nullptr;
    g_flyover_watches = nullptr;
}

// ================================ Free functions ==============================================

TEditorInterface *GetEditorInterfaceForFile(const std::string &file)
{
    return gMainWindowInterface->FindEditorInterface(file);
}

namespace {
TStdioWindow *stdio_window(int flags)
{
    TMainWindowHost *host = gMainWindowInterface->Host();
    // A null host means there is no stdio window, so the write is dropped.
    return host ? host->ShowStdioWindow(flags) : nullptr;
}
} // namespace

void StdioWrite(const char *text, uint16_t length)
{
    if (TStdioWindow *w = stdio_window(0))
        w->StdioOutput(text, length);
}

void StdioReset()
{
    TMainWindowHost *host = gMainWindowInterface->Host();
    if (!host)
        return;
    if (TStdioWindow *w = host->ShowStdioWindow(0))
        w->StdioBeginSession();
}

char StdioReadChar(char &c)
{
    // c is zeroed first. The result is 0 when there is no host, no window, or no character to
    // read.
    c = 0;
    TMainWindowHost *host = gMainWindowInterface->Host();
    TStdioWindow *w = host ? host->ShowStdioWindow(0) : nullptr;
    if (!w || !w->StdioInputChar(c))
        c = 0;
    return c;
}

void EmptyWatchHook() {}
void NullHook() {}

uint8_t GetTargetOutputMode() { return static_cast<uint8_t>(IdePreferences().output_mode); }
uint8_t IsWatchCodeRestricted() { return IdePreferences().restrict_watch_expressions; }

void BringMainWindowToFront()
{
    if (TMainWindowHost *host = gMainWindowInterface->Host())
        host->BringToFront();
}

namespace {
CompilerOptionsGetter g_options_getter = nullptr;
} // namespace

void set_compiler_options_getter(CompilerOptionsGetter getter) { g_options_getter = getter; }

void SaveCompileSettings(CompileSettings &record)
{
    const TIdePreferences &prefs = IdePreferences();
    // Without a getter, all 15 compiler options are recorded as 0.
    record.compiler_options = g_options_getter ? g_options_getter() : std::array<int32_t, 15>{};
    record.option_word = prefs.compile_option_word;
    // The byte order is fixed, because CompileSettingsChanged compares the whole array at once.
    record.option_bytes = {static_cast<uint8_t>(prefs.output_mode),
                           static_cast<uint8_t>(prefs.restrict_watch_expressions ? 1 : 0),
                           static_cast<uint8_t>(prefs.include_bios ? 1 : 0),
                           static_cast<uint8_t>(prefs.include_rst28 ? 1 : 0),
                           gTargetlessCompile};
    record.text1 = bios_file();
    record.text2 = libraries_file();
    const ProjectDefines &defines = project_defines();
    record.defines.assign(defines.begin(), defines.end());
    record.debug_kernel = debug_kernel_defines();
}

bool CompileSettingsChanged(const CompileSettings &record)
{
    // A fresh snapshot is compared field by field. The two texts are compared ignoring case, and
    // everything else must match exactly.
    CompileSettings now;
    SaveCompileSettings(now);
    if (now.compiler_options != record.compiler_options)
        return true;
    if (now.option_word != record.option_word || now.option_bytes != record.option_bytes)
        return true;
    if (now.defines != record.defines || now.debug_kernel != record.debug_kernel)
        return true;
    return !equal_ignoring_case(now.text1, record.text1) ||
           !equal_ignoring_case(now.text2, record.text2);
}

namespace {
// Without windows there is nobody to choose a file.
class WindowlessFileDialog : public TFileDialog {
public:
    bool Execute() override { return false; }
    std::string FileName() const override { return {}; }
    std::vector<std::string> FileNames() const override { return {}; }
};
} // namespace

void set_file_dialog_factory(FileDialogFactory factory) { g_file_dialogs = std::move(factory); }

std::unique_ptr<TFileDialog> make_file_dialog(const FileDialogRequest &request)
{
    std::unique_ptr<TFileDialog> dialog = g_file_dialogs ? g_file_dialogs(request) : nullptr;
    // The result is never null. Without a factory, or when the factory makes nothing, the dialog's
    // Execute returns false.
    return dialog ? std::move(dialog) : std::make_unique<WindowlessFileDialog>();
}

namespace {
constexpr uint32_t kMsgNoDebuggerCore = 7152; // "The debugger core is not part of this build."

// Until the watches are built, every evaluation is refused.
class MissingFlyOverWatch : public TFlyOverWatch {
public:
    std::string Evaluate(const std::string &, bool) override
    {
        // Every evaluation throws, so the caller's catch reports the id's text to the user.
        throw xErr(kMsgNoDebuggerCore, KX_HERE);
    }
};
} // namespace

void set_flyover_watch_factory(FlyOverWatchFactory factory)
{
    g_flyover_watches = std::move(factory);
}

std::unique_ptr<TFlyOverWatch> make_flyover_watch()
{
    std::unique_ptr<TFlyOverWatch> watch = g_flyover_watches ? g_flyover_watches() : nullptr;
    // As with the file dialog, a missing factory or a null result still yields a usable object.
    return watch ? std::move(watch) : std::make_unique<MissingFlyOverWatch>();
}

bool ProbeDialogDirectory(TFileDialog &dialog)
{
    // A cancelled dialog gives false. Past this point the result is always true, whatever the
    // probe finds.
    if (!dialog.Execute())
        return false;
    // Check that the chosen directory can be written: make a scratch sub-directory with a file
    // in it, list it, and remove both. The outcome is not reported; the result is the dialog's.
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::path(dialog.FileName()).parent_path();
    // A chosen name without a directory probes the current directory. If that cannot be read, dir
    // stays empty and the probe names are relative.
    if (dir.empty())
        dir = fs::current_path(ec);
    std::random_device rd;
    std::mt19937 gen(rd());
    fs::path probe;
    // Up to 100 random names below 1000000000 are tried. If every one exists, probe stays empty
    // and nothing is written.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = dir / std::to_string(gen() % 1000000000u);
        if (!fs::exists(candidate, ec)) {
            probe = candidate;
            break;
        }
    }
    if (probe.empty() || !fs::create_directory(probe, ec))
        return true;
    {
        // The inner scope closes the file before the listing and the removals.
        std::ofstream f(probe / "probe.tmp", std::ios::binary | std::ios::trunc);
    }
    // The loop only lists the entries and stops at the first error.
    for (auto it = fs::directory_iterator(probe, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
    }
    // Errors go into ec and are ignored, so a failed removal is not reported.
    fs::remove(probe / "probe.tmp", ec);
    fs::remove(probe, ec);
    return true;
}
