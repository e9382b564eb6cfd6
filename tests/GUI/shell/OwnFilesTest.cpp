// The files the IDE writes on its own, beside the user's sources or in its settings folder: the
// backup copy, the bookmarks, the watch history, the code templates and the copy a damaged
// templates file is set aside as. Each is written through the IDE's own command with something
// put at its name first: a link to a file elsewhere, a hard link of a file elsewhere, a link to
// another of the user's files beside it (a name swapped to lead there), a link to a folder, a
// FIFO, a read-only file. Every other file keeps every byte; the own file is a file of its own
// afterwards, or, where it cannot be, stays what it was and one message says so.
#include "CommandTestSupport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "editor/MemoCodeTemplates.h"
#include "settings/guiEnvironment.h"
#include "settings/guiKXPreferences.h"
#include "settings/guiProjects.h"

namespace {

namespace fs = std::filesystem;

class OwnFiles;

// One writer: the own file's name below the test's folder, and the command that writes it.
// `reports` is whether a refusal is said in a box (the templates' Save gives its message to the
// options dialog, which shows it; here the message itself is looked at).
struct Writer {
    const char *name;
    const char *own;
    void (*prepare)(OwnFiles &t);  // before the placement is made
    bool (*write)(OwnFiles &t, std::string &message);
    const char *also_own = "";  // another file of the IDE's own the command writes
    // The own file is the user's project, which the IDE writes by itself (the open files and
    // settings at the close): whatever is put at its name after the open is another file than
    // the one opened, so it is never replaced but left as it is, and said once.
    bool keeps_name = false;
};

// What stands at the own file's name.
struct Placement {
    const char *name;
    void (*make)(const fs::path &own, const fs::path &dir);
    bool replaced;  // a file of the IDE's own takes the name
};

const Placement kPlacements[] = {
    {"link_to_a_file_elsewhere",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_symlink(dir / "elsewhere" / "user.txt", own);
     },
     true},
    {"hard_link_of_a_file_elsewhere",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_hard_link(dir / "elsewhere" / "user.txt", own);
     },
     true},
    {"name_swapped_to_a_file_beside_it",
     [](const fs::path &own, const fs::path &dir) {
         fs::create_symlink(dir / "notes.txt", own);
     },
     true},
    {"link_to_a_folder",
     [](const fs::path &own, const fs::path &dir) { fs::create_symlink(dir / "elsewhere", own); },
     false},
    {"fifo",
     [](const fs::path &own, const fs::path &) { ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0); },
     false},
    {"read_only_file",
     [](const fs::path &own, const fs::path &) {
         std::ofstream(own) << "kept by the user";
         fs::permissions(own, fs::perms::owner_read | fs::perms::group_read);
     },
     false},
};

class OwnFiles : public CommandTest,
                 public ::testing::WithParamInterface<std::tuple<Writer, Placement>> {
public:
    using GuiTest::Main;
    using GuiTest::Path;
    using GuiTest::Settle;
    using GuiTest::Type;
    using GuiTest::Write;
    TfrmEdit *OpenSource(const std::string &name)
    {
        return Open(name, "int a;\nint b;\nint c;\n");
    }
    // Every entry below the folder but the own file's name: a file by its bytes, a link by
    // where it leads, anything else by its kind.
    std::map<std::string, std::string> Others(const fs::path &own, const char *also_own) const
    {
        std::map<std::string, std::string> listing;
        for (const auto &e : fs::recursive_directory_iterator(m_dir)) {
            if (e.path() == own || (*also_own && e.path() == m_dir / also_own))
                continue;
            std::string &state = listing[e.path().string()];
            if (e.is_symlink())
                state = " -> " + fs::read_symlink(e.path()).string();
            else if (e.is_regular_file())
                state = "=" + Read(e.path().string());
            else
                state = " kind " + std::to_string(static_cast<int>(e.symlink_status().type()));
        }
        return listing;
    }
    // The entries of `before` that are gone or changed (a new file of the IDE's own, such as a
    // damaged list set aside, is no change to the user's files).
    static std::string Changed(const std::map<std::string, std::string> &before,
                               const std::map<std::string, std::string> &after)
    {
        std::string changed;
        for (const auto &[name, state] : before) {
            const auto it = after.find(name);
            if (it == after.end())
                changed += "gone: " + name + "\n";
            else if (it->second != state)
                changed += "changed: " + name + state + " -> " + it->second + "\n";
        }
        return changed;
    }
    std::string Entry(const fs::path &own) const
    {
        const fs::file_status st = fs::symlink_status(own);
        std::string kind = std::to_string(static_cast<int>(st.type()));
        if (fs::is_regular_file(st))
            kind += "=" + Read(own.string());
        else if (fs::is_symlink(st))
            kind += " -> " + fs::read_symlink(own).string();
        return kind;
    }
    TTemplatesSource m_templates;
    TfrmEdit *m_editor = nullptr;
};

// The sources are opened before anything is put at the own file's name: what is read there
// on opening is another matter (the bookmark and template tests see to it).
const Writer kWriters[] = {
    {"backup", "prog.bak",
     [](OwnFiles &t) {
         IdePreferences().create_backup_file = true;
         IdePreferences().auto_save = false;
         t.m_editor = t.OpenSource("prog.c");
     },
     [](OwnFiles &t, std::string &) {
         t.Type(t.m_editor, "x");
         t.Main().actCompileExecute();
         return true;
     }},
    {"bookmarks", "b.bmk", [](OwnFiles &t) { t.m_editor = t.OpenSource("b.c"); },
     [](OwnFiles &t, std::string &) {
         t.m_editor->Editor()->setCursorPosition(1, 2);
         t.m_editor->ToggleBookmarkClick(3);
         t.m_editor->CloseDecided();
         t.Settle();
         return true;
     }},
    {"watch_history", "w.DBG", [](OwnFiles &) {},
     [](OwnFiles &t, std::string &) {
         SaveWatchHistory(t.Path("w.c"), {"a + 1"}, {"b"});
         return true;
     }},
    {"code_templates", "kxwd.ctx", [](OwnFiles &) {},
     [](OwnFiles &t, std::string &message) {
         TTemplatesSource source;
         (void)source.Load(t.Path("kxwd.ctx"));
         source.CodeTemplates.Items.push_back({"ife", "if else", "if (\\c) {\n}\n"});
         return source.Save(message);
     }},
    {"damaged_templates_set_aside", "kxwd.ctx.bak",
     [](OwnFiles &t) {
         t.Write("kxwd.ctx", "[ife | if else]\nif () {}\nthis line is damage\n");
         (void)t.m_templates.Load(t.Path("kxwd.ctx"));
     },
     [](OwnFiles &t, std::string &message) { return t.m_templates.Save(message); },
     "kxwd.ctx"},
    {"project_written_by_itself", "odd.kxp",
     [](OwnFiles &t) {
         const std::string path = t.Write("odd.kxp", "[Debug Options]\r\nMax Breakpoints=5\r\n");
         gProject = std::make_unique<TKXProject>(path);
         (void)gProject->CheckWritable();
         fs::remove(path);  // what the placement puts there takes its name
     },
     [](OwnFiles &, std::string &) {
         IdePreferences().max_breakpoints = 17;
         gProject->Save(ProjectSaveRequest::Automatic);
         return true;
     },
     "", true},
};

TEST_P(OwnFiles, NothingElseChanges)
{
    const Writer &writer = std::get<0>(GetParam());
    const Placement &place = std::get<1>(GetParam());
    fs::create_directories(m_dir / "elsewhere");
    Write("elsewhere/user.txt", "the user's file\n");
    Write("notes.txt", "the user's notes\n");
    writer.prepare(*this);
    const fs::path own = m_dir / writer.own;
    place.make(own, m_dir);
    const auto others = Others(own, writer.also_own);
    const std::string before = Entry(own);
    m_boxes.shown.clear();
    std::string message;
    const bool written = writer.write(*this, message);
    EXPECT_EQ(Changed(others, Others(own, writer.also_own)), "");
    if (place.replaced && !writer.keeps_name) {
        EXPECT_TRUE(written) << message;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own)));
        EXPECT_EQ(fs::hard_link_count(own), 1u);
        EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
        return;
    }
    EXPECT_EQ(Entry(own), before) << "left as it was";
    // The templates' refusal is the message the dialog shows; the others say it once.
    if (std::string(writer.name).find("templates") != std::string::npos) {
        EXPECT_FALSE(written);
        EXPECT_NE(message.find(writer.own), std::string::npos) << message;
        return;
    }
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find(own.string()), std::string::npos)
        << m_boxes.shown[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    All, OwnFiles,
    ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kPlacements)),
    [](const auto &i) {
        return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
    });

} // namespace
