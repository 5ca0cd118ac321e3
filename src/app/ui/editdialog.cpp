#include "app/ui/editdialog.h"

#include "help/ui/helpbuttons.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace korvane::ui {

TEditDialog::TEditDialog(QWidget *parent) : QDialog(parent) {}

void TEditDialog::addButtonRow(QBoxLayout *layout, const ButtonTexts &texts,
                               std::function<void()> store, std::function<bool()> check) {
    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton(texts.save, this);
    m_cancel = new QPushButton(texts.cancel, this);
    m_help = new QPushButton(texts.help, this);
    // Enabled by setHelpContext.
    m_help->setEnabled(false);
    m_save->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);

    connect(m_save, &QPushButton::clicked, this,
            [this, store = std::move(store), check = std::move(check)] {
                if (check && !check())
                    return;
                store();
                accept();
            });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TEditDialog::setHelpContext(int context) {
    ConnectHelpButton(m_help, context);
}

namespace {

class ListKeys : public QObject {
public:
    ListKeys(QWidget *list, QPushButton *newButton, QPushButton *editButton,
             QPushButton *deleteButton)
        : QObject(list), m_new(newButton), m_edit(editButton), m_delete(deleteButton) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        QPushButton *button = nullptr;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Insert:
            button = m_new;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            button = m_edit;
            break;
        case Qt::Key_Delete:
            button = m_delete;
            break;
        default:
            break;
        }
        if (!button || !button->isEnabled())
            return QObject::eventFilter(watched, event);
        button->click();
        return true;
    }

private:
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_edit;
    QPointer<QPushButton> m_delete;
};

} // namespace

void installListKeys(QWidget *list, QPushButton *newButton, QPushButton *editButton,
                     QPushButton *deleteButton) {
    list->installEventFilter(new ListKeys(list, newButton, editButton, deleteButton));
}

} // namespace korvane::ui
