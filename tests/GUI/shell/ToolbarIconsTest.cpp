// The commands' pictures: every toolbar button and every palette button shows one (the icon
// theme's where it has the name, else ours), with the command's hint as its tooltip; our own
// pictures are all in the resources and draw something; with the icon theme missing, ours
// stand in and no button is blank.
#include "GuiHarness.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <span>

#include "shell/frmKXCustomToolBars.h"
#include "shell/guiIcons.h"

namespace {

// The pixels of the picture at 16 x 16 that are not transparent.
int drawn_pixels(const QIcon &icon)
{
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++drawn;
    return drawn;
}

class OwnIcon : public ::testing::TestWithParam<TCommandIcon> {};

TEST_P(OwnIcon, IsInTheResourcesAndDrawsSomething)
{
    prepare_command_icons();
    const QIcon icon = own_command_icon(GetParam());
    ASSERT_FALSE(icon.isNull()) << GetParam().own;
    EXPECT_GT(drawn_pixels(icon), 20) << GetParam().own;
}

INSTANTIATE_TEST_SUITE_P(All, OwnIcon,
                         ::testing::ValuesIn(kCommandIcons, kCommandIcons + kCommandIconCount),
                         [](const auto &info) { return std::string(info.param.action); });

class ToolbarIcons : public GuiTest {
protected:
    // Every command button of the main window's toolbars and of the palette.
    std::vector<std::pair<QToolBar *, QAction *>> Buttons()
    {
        std::vector<std::pair<QToolBar *, QAction *>> buttons;
        auto collect = [&](QToolBar *bar) {
            for (QAction *action : bar->actions())
                if (!action->isSeparator() && action != Main().actSeparator)
                    buttons.emplace_back(bar, action);
        };
        for (int group = 0; group < TfrmMainWindow::kToolBarCount; ++group)
            collect(Main().ToolBar(group));
        Main().actCustomizeToolBars->trigger();
        if (auto *palette = Main().findChild<TfrmCustomToolBars *>())
            for (QToolBar *bar : palette->Palettes())
                collect(bar);
        return buttons;
    }
    void ExpectEveryButtonHasAPicture()
    {
        const auto buttons = Buttons();
        ASSERT_GT(buttons.size(), 60u);
        for (const auto &[bar, action] : buttons) {
            const std::string name = action->objectName().toStdString();
            EXPECT_NE(find_command_icon(name), nullptr) << name << " has no row";
            EXPECT_GT(drawn_pixels(action->icon()), 20) << name << " is blank";
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
            if (!action->statusTip().isEmpty()) {
                EXPECT_EQ(action->toolTip(), action->statusTip()) << name;
            }
        }
    }
};

TEST_F(ToolbarIcons, EveryButtonShowsAPictureWithItsHint)
{
    ExpectEveryButtonHasAPicture();
    // Where the installed theme has the name and a picture that stands out, it is used.
    for (const TCommandIcon &row : std::span(kCommandIcons, kCommandIconCount)) {
        if (!row.theme || !QIcon::hasThemeIcon(QString::fromLatin1(row.theme)))
            continue;
        const QIcon theme = QIcon::fromTheme(QString::fromLatin1(row.theme));
        const bool stands_out = picture_ink(theme, QIcon::Normal) >= kLeastPictureInk;
        EXPECT_EQ(command_icon(row).name() == QString::fromLatin1(row.theme), stands_out)
            << row.action;
    }
}

// The theme ./kx installs, where the desktop would find it (the headless platform searches
// only the program's resources).
constexpr const char *kSystemIcons = "/usr/share/icons";

class InstalledTheme : public ToolbarIcons {
protected:
    void SetUp() override
    {
        ToolbarIcons::SetUp();
        m_paths = QIcon::themeSearchPaths();
        m_theme = QIcon::themeName();
        QIcon::setThemeSearchPaths(m_paths + QStringList{QString::fromLatin1(kSystemIcons)});
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    void TearDown() override
    {
        QIcon::setThemeName(m_theme);
        QIcon::setThemeSearchPaths(m_paths);
        ToolbarIcons::TearDown();
    }
    QStringList m_paths;
    QString m_theme;
};

// Every button of the toolbars, in the theme ./kx installs: a working command's picture
// stands out, and disabled it keeps less than half of that, so the two are told apart at a
// glance. The theme's own pale pictures (its play button is a thin grey outline) give way to
// ours.
TEST_F(InstalledTheme, EnabledAndDisabledButtonsAreToldApart)
{
    if (!QIcon::hasThemeIcon(QStringLiteral("media-playback-start")))
        GTEST_SKIP() << "the Adwaita icon theme is not installed (./kx installs it)";
    const TCommandIcon *run = find_command_icon("actRun");
    ASSERT_NE(run, nullptr);
    EXPECT_LT(picture_ink(QIcon::fromTheme(QString::fromLatin1(run->theme)), QIcon::Normal),
              kLeastPictureInk)
        << "the theme's play button is as pale as a user saw it";
    for (const auto &[bar, action] : Buttons()) {
        const std::string name = action->objectName().toStdString();
        const double enabled = picture_ink(action->icon(), QIcon::Normal);
        const double disabled = picture_ink(action->icon(), QIcon::Disabled);
        EXPECT_GE(enabled, kLeastPictureInk) << name << " looks disabled while it works";
        EXPECT_LE(disabled, enabled / 2)
            << name << ": " << enabled << " enabled, " << disabled << " disabled";
    }
}

TEST_F(ToolbarIcons, WithoutTheIconThemeOurOwnStandIn)
{
    const QString before = QIcon::themeName();
    prepare_command_icons();
    QIcon::setThemeName(QStringLiteral("kx-no-such-theme"));
    ExpectEveryButtonHasAPicture();
    QIcon::setThemeName(before);
}

} // namespace
