#include "app/ui/messageboxdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace korvane::ui {

namespace {

const char *const okText = QT_TRANSLATE_NOOP("Korvane", "OK");
const char *const yesText = QT_TRANSLATE_NOOP("Korvane", "&Ja");
const char *const noText = QT_TRANSLATE_NOOP("Korvane", "&Nein");
const char *const cancelText = QT_TRANSLATE_NOOP("Korvane", "Abbrechen");

QString label(const char *source) {
    return QCoreApplication::translate("Korvane", source);
}

QString title() {
    return QGuiApplication::applicationDisplayName();
}

} // namespace

MessageBoxDialogs::MessageBoxDialogs(QWidget *parent) : m_parent(parent) {}

QWidget *MessageBoxDialogs::parentWidget() const {
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

void MessageBoxDialogs::message(const QString &text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, title(), text,
                    QMessageBox::NoButton, parentWidget());
    QPushButton *ok = box.addButton(label(okText), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void MessageBoxDialogs::inform(const QString &text) {
    message(text, false);
}

void MessageBoxDialogs::warn(const QString &text) {
    message(text, true);
}

QMessageBox *MessageBoxDialogs::createQuestionBox(const Question &question, QWidget *parent) const {
    auto *box = new QMessageBox(QMessageBox::Question, title(), question.text,
                                QMessageBox::NoButton, parent);
    QPushButton *yes = box->addButton(label(yesText), QMessageBox::YesRole);
    QPushButton *no = box->addButton(label(noText), QMessageBox::NoRole);
    QPushButton *cancel = nullptr;
    if (question.buttons == Buttons::YesNoCancel)
        cancel = box->addButton(label(cancelText), QMessageBox::RejectRole);
    yes->setProperty("answer", static_cast<int>(Answer::Yes));
    no->setProperty("answer", static_cast<int>(Answer::No));
    if (cancel)
        cancel->setProperty("answer", static_cast<int>(Answer::Cancel));

    QPushButton *defaultButton = question.defaultAnswer == Answer::No                 ? no
                                 : question.defaultAnswer == Answer::Cancel && cancel ? cancel
                                                                                      : yes;
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(cancel ? cancel : no);
    return box;
}

UserDialogs::Answer MessageBoxDialogs::ask(const Question &question) {
    std::unique_ptr<QMessageBox> box(createQuestionBox(question, parentWidget()));
    box->exec();
    const QAbstractButton *clicked = box->clickedButton();
    if (!clicked || !clicked->property("answer").isValid())
        return question.escapeAnswer();
    return static_cast<Answer>(clicked->property("answer").toInt());
}

} // namespace korvane::ui
