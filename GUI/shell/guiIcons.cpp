// guiIcons: the table of the commands' pictures and the icon theme.
#include "guiIcons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

// The picture of each command: the theme's name where one fits, and always our own.
const TCommandIcon kCommandIcons[] = {
    {"actFileNew", "document-new", "kx-document-new"},
    {"actFileOpen", "document-open", "kx-document-open"},
    {"actFileSave", "document-save", "kx-document-save"},
    {"actFileSaveAs", "document-save-as", "kx-document-save"},
    {"actFileSaveAll", nullptr, "kx-document-save-all"},
    {"actFileClose", "window-close", "kx-project-close"},
    {"actProjectCreate", nullptr, "kx-project-new"},
    {"actProjectOpen", nullptr, "kx-project-open"},
    {"actProjectSave", nullptr, "kx-project-save"},
    {"actProjectSaveAs", nullptr, "kx-project-save-as"},
    {"actProjectClose", nullptr, "kx-project-close"},
    {"actPrint", "document-print", "kx-print"},
    {"actPrintSetup", "document-page-setup", "kx-print-setup"},
    {"actPrintPreview", "document-print-preview", "kx-print-preview"},
    {"actEditCut", "edit-cut", "kx-edit-cut"},
    {"actEditCopy", "edit-copy", "kx-edit-copy"},
    {"actEditPaste", "edit-paste", "kx-edit-paste"},
    {"actUndo", "edit-undo", "kx-edit-undo"},
    {"actRedo", "edit-redo", "kx-edit-redo"},
    {"actFind", "edit-find", "kx-edit-find"},
    {"actReplace", "edit-find-replace", "kx-edit-find-replace"},
    {"actFindNext", nullptr, "kx-edit-find-next"},
    {"actAltFindNext", nullptr, "kx-edit-find-again"},
    {"actGoto", "go-jump", "kx-go-line"},
    {"actPreviousError", nullptr, "kx-error-previous"},
    {"actNextError", nullptr, "kx-error-next"},
    {"actGrep", nullptr, "kx-grep"},
    {"actShowCodeTemplates", nullptr, "kx-templates"},
    {"actEditMode", nullptr, "kx-edit-mode"},
    {"actCompile", nullptr, "kx-compile"},
    {"actCompileToTargetFlash", nullptr, "kx-compile-flash"},
    {"actCompileToTargetRAM", nullptr, "kx-compile-ram"},
    {"actCompileToTargetFlashRam", nullptr, "kx-compile-flash-ram"},
    {"actCompileToBinFlash", nullptr, "kx-compile-bin"},
    {"actCompileToBinFlashRam", nullptr, "kx-compile-bin-ram"},
    {"actCompileBIOS", nullptr, "kx-compile-bios"},
    {"actRun", "media-playback-start", "kx-run"},
    {"actRunNoPoll", nullptr, "kx-run-nopoll"},
    {"actStop", "process-stop", "kx-stop"},
    {"actStepOver", nullptr, "kx-step-over"},
    {"actTraceInto", nullptr, "kx-trace-into"},
    {"actSourceStepOver", nullptr, "kx-source-step-over"},
    {"actSourceTraceInto", nullptr, "kx-source-trace-into"},
    {"actToggleBreakpoint", nullptr, "kx-breakpoint"},
    {"actToggleHardBrkPt", nullptr, "kx-breakpoint-hard"},
    {"actClearAllBrkPts", nullptr, "kx-breakpoint-clear"},
    {"actPollTarget", nullptr, "kx-poll"},
    {"actResetProgram", nullptr, "kx-reset-program"},
    {"actCloseSerialPort", nullptr, "kx-close-port"},
    {"actAddWatch", nullptr, "kx-watch-add"},
    {"actDeleteWatch", nullptr, "kx-watch-delete"},
    {"actDeleteWatchButton", nullptr, "kx-watch-delete"},
    {"actDeleteAllWatches", nullptr, "kx-watch-delete-all"},
    {"actUpdateWatchWindow", nullptr, "kx-watch-update"},
    {"actEvaluateExpression", nullptr, "kx-evaluate"},
    {"actDisassembleAtCursor", nullptr, "kx-disassemble"},
    {"actDisassembleAtAddress", nullptr, "kx-disassemble-address"},
    {"actDumpAtAddress", nullptr, "kx-dump"},
    {"actGotoExePoint", nullptr, "kx-go-exe-point"},
    {"actProjectOptions", nullptr, "kx-options-project"},
    {"actEnvOptions", "preferences-system", "kx-options-environment"},
    {"actToggleStdio", "utilities-terminal", "kx-window-stdio"},
    {"actToggleAsm", nullptr, "kx-window-assembly"},
    {"actToggleStack", nullptr, "kx-window-stack"},
    {"actToggleReg", nullptr, "kx-window-registers"},
    {"actToggleMessages", nullptr, "kx-window-messages"},
    {"actToggleWatch", nullptr, "kx-window-watches"},
    {"actMinimizeDebug", nullptr, "kx-minimize-debug"},
    {"actWindowCascade", nullptr, "kx-window-cascade"},
    {"actWindowTileHorizontal", nullptr, "kx-window-tile-horizontal"},
    {"actWindowTileVertical", nullptr, "kx-window-tile-vertical"},
    {"actWindowMinimizeAll", nullptr, "kx-window-minimize-all"},
    {"actWindowArrangeAll", nullptr, "kx-window-arrange"},
    {"actFunctionLookup", nullptr, "kx-function-lookup"},
    {"actTip", nullptr, "kx-tip"},
    {"actInformation", "dialog-information", "kx-information"},
    {"actOnlineDoc", nullptr, "kx-online-doc"},
    {"actIORegisters", nullptr, "kx-io-registers"},
    {"actKeyWords", nullptr, "kx-keywords"},
    {"actOperators", nullptr, "kx-operators"},
    {"actFuncRef", nullptr, "kx-function-reference"},
    {"actInstructionRef", nullptr, "kx-instruction-reference"},
    {"actKeystrokes", nullptr, "kx-keystrokes"},
    {"actContents", "help-contents", "kx-help-contents"},
    {"actTechSupport", nullptr, "kx-tech-support"},
};
// find_command_icon uses this count to find the end of the table.
const std::size_t kCommandIconCount = std::size(kCommandIcons);

// Outside every namespace: the resource initialiser's name is global.
static void load_icon_resources() { Q_INIT_RESOURCE(kxicons); }

namespace {

// The theme set when the platform names none or only the fallback; the name is used as it stands.
constexpr const char *kInstalledTheme = "Adwaita";

} // namespace

const TCommandIcon *find_command_icon(std::string_view action)
{
    // The search is linear; the first row whose action matches exactly wins, and a name not in the
    // table gives null.
    const auto *end = kCommandIcons + kCommandIconCount;
    const auto *row = std::find_if(kCommandIcons, end,
                                   [&](const TCommandIcon &r) { return action == r.action; });
    return row == end ? nullptr : row;
}

void prepare_command_icons()
{
    // The flag makes the resources load and the theme get chosen once per process, however many
    // icons are built after that.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    load_icon_resources();
    // Without a desktop (a bare X server) Qt names no theme, or only the fallback one.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(kInstalledTheme));
}

QIcon ide_icon()
{
    prepare_command_icons();
    // Both fixed icons call the preparation first, because their resource is loaded there.
    return QIcon(QStringLiteral(":/icons/kx-korvex.svg"));
}

QIcon separator_icon()
{
    prepare_command_icons();
    return QIcon(QStringLiteral(":/icons/kx-separator.svg"));
}

QIcon own_command_icon(const TCommandIcon &row)
{
    // The path comes from the row's own name: "kx-print" gives ":/icons/kx-print.svg".
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.own)));
}

double picture_ink(const QIcon &icon, QIcon::Mode mode)
{
    // The icon is drawn at the toolbar picture size, and the average ink per pixel, from 0 to 1,
    // is taken. Each pixel counts the larger of its darkness and its colourfulness (the highest
    // channel less the lowest), weighted by opacity: opaque black or pure red counts 1, and white
    // or a clear pixel counts 0.
    const QImage image = icon.pixmap(QSize(kToolbarPictureSize, kToolbarPictureSize), mode)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // An icon that draws nothing counts as no ink, so a theme icon like that always fails the
    // threshold.
    if (image.isNull())
        return 0;
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double darkness = 1.0 - qGray(p) / 255.0;
            const double colour =
                (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)})) /
                255.0;
            ink += qAlpha(p) / 255.0 * std::max(darkness, colour);
        }
    return ink / (image.width() * image.height());
}

namespace {

// A disabled button's picture: grey, and faint enough to be told from the working one at a
// glance (a style's own disabled look only greys it a little).
QPixmap faded(const QPixmap &pixmap)
{
    // Each pixel's grey level is squeezed into 96 to 223, and its opacity drops to two fifths:
    // opaque black becomes grey 96 at alpha 102, and opaque white becomes 223.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 96 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    QPixmap out = QPixmap::fromImage(image);
    // The device pixel ratio is kept, so a high-DPI pixmap is drawn at the same logical size.
    out.setDevicePixelRatio(pixmap.devicePixelRatio());
    return out;
}

// The picture as its source draws it, but faded when disabled.
class FadedWhenDisabled : public QIconEngine {
public:
    explicit FadedWhenDisabled(QIcon base) : m_base(std::move(base)) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Painting goes through this engine's pixmap, so a painted disabled icon is faded too.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // Modes other than Disabled pass through unchanged. Disabled fades the base's Normal
        // picture, so the base's own disabled look is not stacked under the fading.
        if (mode != QIcon::Disabled)
            return m_base.pixmap(size, scale, mode, state);
        return faded(m_base.pixmap(size, scale, QIcon::Normal, state));
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_base.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_base.availableSizes(mode, state);
    }
    QString iconName() override { return m_base.name(); }
    QString key() const override { return QStringLiteral("kx-faded-when-disabled"); }
    // A clone wraps the same base icon, so copies of the QIcon keep the fading.
    QIconEngine *clone() const override { return new FadedWhenDisabled(m_base); }

private:
    QIcon m_base;
};

} // namespace

// A theme's picture is used only when it stands out like ours: some themes draw their
// legacy pictures as pale grey outlines, which look like a disabled button while the command
// works and hardly change when it is disabled.
QIcon command_icon(const TCommandIcon &row)
{
    // The preparation runs first, so the theme lookup sees the theme chosen there.
    prepare_command_icons();
    if (row.theme && QIcon::hasThemeIcon(QString::fromLatin1(row.theme))) {
        QIcon theme = QIcon::fromTheme(QString::fromLatin1(row.theme));
        // A theme picture is accepted only at or above kLeastPictureInk. Below that, or when the
        // row has no theme name or the theme lacks the icon, our own picture is used; either way
        // it is wrapped to fade when disabled.
        if (picture_ink(theme, QIcon::Normal) >= kLeastPictureInk)
            return QIcon(new FadedWhenDisabled(theme));
    }
    return QIcon(new FadedWhenDisabled(own_command_icon(row)));
}

bool apply_command_icon(QAction *action)
{
    // The action's object name is the table key; an action not in the table keeps its icon and
    // tooltip, and the call returns false.
    const TCommandIcon *row = find_command_icon(action->objectName().toStdString());
    if (!row)
        return false;
    action->setIcon(command_icon(*row));
    QString hint = action->statusTip();
    // Without a status tip, the tooltip is the action's text with '&' and "..." removed:
    // "&Open..." gives "Open".
    if (hint.isEmpty()) {
        hint = action->text();
        hint.remove('&');
        hint.remove(QStringLiteral("..."));
    }
    action->setToolTip(hint);
    return true;
}
