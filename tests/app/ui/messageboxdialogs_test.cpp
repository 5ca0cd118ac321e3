#include "app/ui/messageboxdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using korvane::UserDialogs;
using korvane::ui::MessageBoxDialogs;

namespace {

QStringList buttonTexts(const QMessageBox &box) {
    QStringList texts;
    for (QAbstractButton *b : box.buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

// Runs `act` on the message box once it is shown modally.
void whenShown(std::function<void(QMessageBox &)> act) {
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(*box);
    });
    timer->start();
}

QAbstractButton *buttonWithText(QMessageBox &box, const QString &text) {
    for (QAbstractButton *b : box.buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST(MessageBoxDialogs, QuestionsHaveGermanButtonsDefaultAndEscape) {
    struct Case {
        UserDialogs::Buttons buttons;
        UserDialogs::Answer defaultAnswer;
        QStringList texts;
        const char *defaultText;
        const char *escapeText;
    };
    const QStringList yesNo{QStringLiteral("&Ja"), QStringLiteral("&Nein")};
    const QStringList yesNoCancel{QStringLiteral("&Ja"), QStringLiteral("&Nein"),
                                  QStringLiteral("Abbrechen")};
    const Case cases[] = {
        {UserDialogs::Buttons::YesNo, UserDialogs::Answer::Yes, yesNo, "&Ja", "&Nein"},
        {UserDialogs::Buttons::YesNo, UserDialogs::Answer::No, yesNo, "&Nein", "&Nein"},
        {UserDialogs::Buttons::YesNoCancel, UserDialogs::Answer::Cancel, yesNoCancel, "Abbrechen",
         "Abbrechen"},
        {UserDialogs::Buttons::YesNoCancel, UserDialogs::Answer::Yes, yesNoCancel, "&Ja",
         "Abbrechen"},
        {UserDialogs::Buttons::YesCancel,
         UserDialogs::Answer::Yes,
         {QStringLiteral("&Ja"), QStringLiteral("Abbrechen")},
         "&Ja",
         "Abbrechen"},
    };
    MessageBoxDialogs dialogs;
    for (const auto &c : cases) {
        std::unique_ptr<QMessageBox> box(dialogs.createQuestionBox(
            {QStringLiteral("Änderungen speichern?"), c.buttons, c.defaultAnswer}, nullptr));
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(buttonTexts(*box), expected);
        EXPECT_EQ(box->text(), QStringLiteral("Änderungen speichern?"));
        ASSERT_TRUE(box->defaultButton());
        EXPECT_EQ(box->defaultButton()->text(), QString::fromLatin1(c.defaultText));
        ASSERT_TRUE(box->escapeButton());
        EXPECT_EQ(box->escapeButton()->text(), QString::fromLatin1(c.escapeText));
    }
}

TEST(MessageBoxDialogs, AskReturnsTheButtonClickedOrTheEscapeAnswer) {
    MessageBoxDialogs dialogs;
    whenShown([](QMessageBox &box) { buttonWithText(box, QStringLiteral("&Nein"))->click(); });
    EXPECT_EQ(dialogs.ask(QStringLiteral("Wirklich löschen?")), UserDialogs::Answer::No);

    whenShown([](QMessageBox &box) { buttonWithText(box, QStringLiteral("&Ja"))->click(); });
    EXPECT_EQ(dialogs.ask(QStringLiteral("Speichern?"), UserDialogs::Buttons::YesNoCancel,
                          UserDialogs::Answer::No),
              UserDialogs::Answer::Yes);

    whenShown([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.ask(QStringLiteral("Speichern?"), UserDialogs::Buttons::YesNoCancel),
              UserDialogs::Answer::Cancel);

    whenShown([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.ask(QStringLiteral("Weiter?")), UserDialogs::Answer::No);
}

TEST(MessageBoxDialogs, MessagesHaveOneOkButton) {
    MessageBoxDialogs dialogs;
    QStringList seen;
    whenShown([&seen](QMessageBox &box) {
        seen << box.text() << buttonTexts(box).join(QLatin1Char('|'));
        seen << QString::number(box.icon() == QMessageBox::NoIcon);
        box.buttons().first()->click();
    });
    dialogs.inform(QStringLiteral("Korvane läuft bereits, nur eine Instanz ist erlaubt"));
    whenShown([&seen](QMessageBox &box) {
        seen << box.text() << buttonTexts(box).join(QLatin1Char('|'));
        seen << QString::number(box.icon() == QMessageBox::Warning);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    dialogs.warn(QStringLiteral("Datei nicht gefunden"));
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("Korvane läuft bereits, nur eine Instanz ist erlaubt"),
                           QStringLiteral("OK"), QStringLiteral("1"),
                           QStringLiteral("Datei nicht gefunden"), QStringLiteral("OK"),
                           QStringLiteral("1")}));
}
