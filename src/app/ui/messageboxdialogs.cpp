#include "app/ui/messageboxdialogs.h"

#include "app/ui/watervaluesdialog.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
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

// A box shown during a long operation has the normal cursor, not the busy
// one of the operation.
class NormalCursor {
public:
    NormalCursor() : m_set(QApplication::overrideCursor() != nullptr) {
        if (m_set)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor() {
        if (m_set)
            QApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    bool m_set;
};

} // namespace

MessageBoxDialogs::MessageBoxDialogs(QWidget *parent) : m_parent(parent) {}

MessageBoxDialogs::~MessageBoxDialogs() {
    delete m_progress;
    while (m_busyDepth > 0)
        endBusy();
}

QWidget *MessageBoxDialogs::parentWidget() const {
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

void MessageBoxDialogs::message(const QString &text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, title(), text,
                    QMessageBox::NoButton, parentWidget());
    QPushButton *ok = box.addButton(label(okText), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    NormalCursor normal;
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
    QPushButton *no = nullptr;
    if (question.buttons != Buttons::YesCancel)
        no = box->addButton(label(noText), QMessageBox::NoRole);
    QPushButton *cancel = nullptr;
    if (question.buttons != Buttons::YesNo)
        cancel = box->addButton(label(cancelText), QMessageBox::RejectRole);
    yes->setProperty("answer", static_cast<int>(Answer::Yes));
    if (no)
        no->setProperty("answer", static_cast<int>(Answer::No));
    if (cancel)
        cancel->setProperty("answer", static_cast<int>(Answer::Cancel));

    QPushButton *defaultButton = question.defaultAnswer == Answer::No && no           ? no
                                 : question.defaultAnswer == Answer::Cancel && cancel ? cancel
                                                                                      : yes;
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(cancel ? cancel : no);
    return box;
}

UserDialogs::Answer MessageBoxDialogs::ask(const Question &question) {
    std::unique_ptr<QMessageBox> box(createQuestionBox(question, parentWidget()));
    NormalCursor normal;
    box->exec();
    const QAbstractButton *clicked = box->clickedButton();
    if (!clicked || !clicked->property("answer").isValid())
        return question.escapeAnswer();
    return static_cast<Answer>(clicked->property("answer").toInt());
}

UserDialogs::Answer MessageBoxDialogs::askWaterValues(const WaterValuesQuestion &question) {
    TWaterValuesDialog dialog(question, parentWidget());
    NormalCursor normal;
    dialog.exec();
    return dialog.answer();
}

void MessageBoxDialogs::beginBusy() {
    ++m_busyDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MessageBoxDialogs::endBusy() {
    if (m_busyDepth == 0)
        return;
    --m_busyDepth;
    QApplication::restoreOverrideCursor();
}

void MessageBoxDialogs::beginProgress(const QString &caption) {
    // A progress that was not ended gives way to the new one.
    endProgress();
    m_progressRunning = true;
    beginBusy();
    auto *window =
        new QDialog(parentWidget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("progressWindow"));
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(window);
    auto *log = new QListWidget(window);
    log->setObjectName(QStringLiteral("progressLog"));
    log->setSelectionMode(QAbstractItemView::NoSelection);
    log->setFocusPolicy(Qt::NoFocus);
    log->setUniformItemSizes(true);
    log->setTextElideMode(Qt::ElideMiddle);
    log->setMinimumSize(460, 170);
    layout->addWidget(log);
    m_progress = window;
    m_progressLog = log;
    window->show();
    paintProgress();
}

void MessageBoxDialogs::progressLine(const QString &line) {
    if (!m_progressLog)
        return;
    m_progressLog->addItem(line);
    // The window grows with its longest line, up to most of the screen;
    // beyond that the middle of a line gives way.
    const int needed =
        m_progressLog->fontMetrics().horizontalAdvance(line) + 2 * m_progressLog->frameWidth() + 24;
    if (needed > m_progressLog->viewport()->width()) {
        const QScreen *screen = m_progress->screen();
        const int most = screen ? screen->availableGeometry().width() * 9 / 10 : needed;
        m_progressLog->setMinimumWidth(std::min(needed, most));
        m_progress->adjustSize();
    }
    m_progressLog->scrollToBottom();
    paintProgress();
}

void MessageBoxDialogs::endProgress() {
    if (!m_progressRunning)
        return;
    m_progressRunning = false;
    delete m_progress;
    endBusy();
}

void MessageBoxDialogs::paintProgress() {
    if (!m_progress)
        return;
    // Pending events without mouse and keys, so that the window is mapped
    // and painted; user input waits until the save has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_progress)
        m_progress->repaint();
}

} // namespace korvane::ui
