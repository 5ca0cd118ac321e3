#pragma once

#include "app/installation.h"
#include "document/tank.h"
#include "schedule/appschedule.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QDialog>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

namespace korvane::test {

// A temporary installation with the shipped templates, fresh program
// settings with four cost accounts and the currency "EUR", an empty program
// schedule, German number and date texts, and scripted message boxes.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        installation::setupPaths();
        resetAppSettings();
        releaseAppSchedule();
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TSettings &settings = AppSettings();
        const std::pair<int, const char *> accounts[] = {
            {0, "Fische"}, {1, "Pflanzen"}, {2, "Wirbellose"}, {7, "Technik"}};
        for (const auto &[number, caption] : accounts) {
            TCostAccountItem &account = settings.CostAccounts->Add();
            account.AccountIndex = number;
            account.Caption = QString::fromLatin1(caption);
        }
        settings.CurrencyText = QStringLiteral("EUR");
    }

    void TearDown() override {
        ui::setDialogRunner({});
        QLocale::setDefault(m_previousLocale);
    }

    // The next modal editors are answered by fill, which sets the fields and
    // presses a button; the dialog's result is returned to the page.
    template <class Dialog> void answerEditors(std::function<void(Dialog &)> fill) {
        ui::setDialogRunner([fill](QDialog &dialog) {
            auto *editor = dynamic_cast<Dialog *>(&dialog);
            EXPECT_NE(editor, nullptr);
            if (editor)
                fill(*editor);
            return dialog.result();
        });
    }

    TempInstallation home;
    FakeUserDialogs dialogs;

private:
    QLocale m_previousLocale;
};

} // namespace korvane::test
