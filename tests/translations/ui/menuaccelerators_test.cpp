// In German and with each language pack, the menus of the main window and of a tank window
// must still be usable from the keyboard: within one menu (and the menu bar,
// and one row of tabs) no two entries may share an accelerator letter.

#include "app/installation.h"
#include "app/ui/mainform.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

// The accelerator letter of a text ("&&" is a plain "&"); none without one.
QChar acceleratorOf(const QString &text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Accelerator clashes among texts shown side by side, as "where: a / b".
QStringList clashes(const QString &where, const QStringList &texts) {
    QStringList found;
    QHash<QChar, QString> taken;
    for (const QString &text : texts) {
        const QChar letter = acceleratorOf(text);
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            found << where + QStringLiteral(": ") + taken[letter] + QStringLiteral(" / ") + text;
        else
            taken.insert(letter, text);
    }
    return found;
}

QStringList menuClashes(const QString &where, const QList<QAction *> &actions) {
    QStringList texts;
    QStringList found;
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts << action->text();
        if (QMenu *sub = action->menu())
            found << menuClashes(where + QStringLiteral(" > ") + action->text(), sub->actions());
    }
    return clashes(where, texts) + found;
}

class MenuAccelerators : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override {
        // Back to the built-in German for the tests that follow.
        if (*GetParam())
            QFile::remove(home.path(QString::fromLatin1(GetParam())));
        installation::setupPaths();
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
};

TEST_P(MenuAccelerators, AreUniqueInEveryMenuAndTabRow) {
    const QString pack = QString::fromLatin1(GetParam());
    if (!pack.isEmpty()) {
        const QString built = QStringLiteral(KORVANE_TEST_INSTALLATION "/../languagepacks/") + pack;
        ASSERT_TRUE(QFile::exists(built)) << built.toStdString();
        ASSERT_TRUE(QFile::copy(built, home.path(pack)));
    }
    home.copyFromSourceInstallation(QStringLiteral("template"));
    installation::setupPaths();
    resetAppSettings();
    // The pack is in use (the built-in German has no translation to check).
    if (!pack.isEmpty()) {
        ASSERT_NE(QCoreApplication::translate("korvane::ui::TMainForm", "&Datei"),
                  QStringLiteral("&Datei"));
    }

    TMainForm form;
    TTank tank;
    tank.Name = QStringLiteral("Becken");
    const QString path = home.path(QStringLiteral("becken.kvn"));
    ASSERT_EQ(tank.SaveToFile(path, TankFileFormat::Native), SaveResult::Saved);
    TTankform *window = form.OpenTank(path, true);
    ASSERT_NE(window, nullptr);

    QStringList found = menuClashes(QStringLiteral("menu bar"), form.menuBar()->actions());
    for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        found << clashes(QStringLiteral("tabs"), texts);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Packs, MenuAccelerators,
                         ::testing::Values("", "korvane4.EN", "korvane4.IT"));

} // namespace
