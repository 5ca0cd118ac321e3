#include "app/ui/updateform.h"

#include "app/ui/mainform.h"
#include "app/update.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TUpdateform::TUpdateform(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Update suche"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(
        tr("Hier können Sie über eine Internetverbindung prüfen, ob ein neues Update erhältlich "
           "ist."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_search = new QPushButton(tr("Suche nach Update.."), this);
    auto *versions = new QFormLayout;
    versions->addRow(tr("Diese Version: "),
                     new QLabel(update::VersionText(update::RunningVersion()), this));
    m_newest = new QLabel(QStringLiteral("???"), this);
    versions->addRow(tr("Neueste Version"), m_newest);
    auto *top = new QHBoxLayout;
    top->addLayout(versions, 1);
    top->addWidget(m_search, 0, Qt::AlignTop);
    layout->addLayout(top);

    m_log = new QPlainTextEdit(this);
    m_log->setReadOnly(true);
    layout->addWidget(m_log, 1);

    auto *progressRow = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_bytes = new QLabel(tr("Bytes"), this);
    m_bytes->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("Bytes 00000000/00000000")));
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_bytes);
    layout->addLayout(progressRow);

    auto *close = new QPushButton(tr("Beenden"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(m_search, &QPushButton::clicked, this, &TUpdateform::search);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 360);
}

void TUpdateform::search() {
    update::UpdateCheck check;
    connect(&check, &update::UpdateCheck::logLine, m_log, &QPlainTextEdit::appendPlainText);
    connect(&check, &update::UpdateCheck::transferStarted, this, [this](qint64 total) {
        m_progress->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        m_progress->setValue(0);
    });
    connect(&check, &update::UpdateCheck::transferProgress, this,
            [this](qint64 received, qint64 total) {
                m_progress->setValue(int(qMin<qint64>(received, m_progress->maximum())));
                m_bytes->setText(tr("Bytes ") + QString::number(received) + QLatin1Char('/') +
                                 QString::number(total));
            });
    connect(&check, &update::UpdateCheck::offered, m_newest, &QLabel::setText);
    m_search->setEnabled(false);
    const auto outcome = check.run();
    m_search->setEnabled(true);
    using Outcome = update::UpdateCheck::Outcome;
    if (outcome == Outcome::NotOffered || outcome == Outcome::Declined)
        reject();
    if (outcome == Outcome::Pending) {
        m_quit = check.quitRequested();
        if (m_quit)
            accept();
    }
}

void InstallUpdateCommand(TMainForm &form, QAction *action) {
    // A new application window has nothing pending yet.
    update::PendingUpdateFile().clear();
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &form, [&form] {
        TUpdateform window(&form);
        runDialog(window);
        // The pending installer runs when the application window is gone.
        if (window.quitRequested())
            form.close();
    });
}

} // namespace korvane::ui
