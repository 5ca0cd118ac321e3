#include "app/ui/backupwindow.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace korvane::ui {

TBackupProgressForm::TBackupProgressForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("backupProgress"));
    setWindowTitle(tr("Datensicherung"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a title bar the window needs a frame of its own.
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);

    m_item = new QLabel(frame);
    m_item->setObjectName(QStringLiteral("itemLabel"));
    m_itemBar = new QProgressBar(frame);
    m_itemBar->setObjectName(QStringLiteral("itemBar"));
    m_archive = new QLabel(frame);
    m_archive->setObjectName(QStringLiteral("archiveLabel"));
    m_archiveBar = new QProgressBar(frame);
    m_archiveBar->setObjectName(QStringLiteral("archiveBar"));
    for (QProgressBar *bar : {m_itemBar, m_archiveBar}) {
        bar->setRange(0, 100);
        bar->setValue(0);
    }
    m_log = new QPlainTextEdit(frame);
    m_log->setObjectName(QStringLiteral("backupLog"));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_close = new QPushButton(tr("Schliessen"), frame);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->hide();
    connect(m_close, &QPushButton::clicked, this, &TBackupProgressForm::closeWithLog);

    layout->addWidget(m_item);
    layout->addWidget(m_itemBar);
    layout->addWidget(m_archive);
    layout->addWidget(m_archiveBar);
    layout->addWidget(m_log, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    resize(560, 380);
}

void TBackupProgressForm::logLine(const QString &line) {
    m_lines << line;
    m_log->appendPlainText(line);
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
    redraw();
}

void TBackupProgressForm::itemStarted(const QString &fileName) {
    m_item->setText(fileName);
    m_itemBar->setValue(0);
    redraw();
}

void TBackupProgressForm::archiveStarted(const QString &fileName) {
    m_archive->setText(fileName);
    m_archiveBar->setValue(0);
    redraw();
}

void TBackupProgressForm::itemProgress(int percent) {
    m_itemBar->setValue(percent);
}

void TBackupProgressForm::archiveProgress(int percent) {
    m_archiveBar->setValue(percent);
    redraw();
}

void TBackupProgressForm::finish() {
    m_item->clear();
    m_archive->clear();
    m_itemBar->hide();
    m_archiveBar->hide();
    m_close->show();
    m_close->setFocus();
}

void TBackupProgressForm::closeWithLog() {
    static_cast<void>(backup::WriteBackupLog(m_lines)); // failure already reported
    close();
}

void TBackupProgressForm::redraw() {
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace korvane::ui
