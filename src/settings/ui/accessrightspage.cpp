/*
 * Builds the access-rights page as two lists with grant and revoke buttons between them. The left
 * list shows m_users; the right list is read fresh from platform::accessUsers for the program
 * folder on every refresh(). Grant and revoke each call the platform layer under a BusyScope and
 * warn if the call fails. Both then call refresh(), which rebuilds the lists and recomputes which
 * buttons are enabled, so the page always shows what the platform reports after the change.
 * setLocalUsers swaps the left list's source and refreshes in the same way.
 */
#include "settings/ui/accessrightspage.h"

#include "common/userdialogs.h"
#include "platform/accessrights.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TAccessRightsPage::TAccessRightsPage(const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_folder(programFolder) {
    m_localUsers = new QListWidget(this);
    m_accessUsers = new QListWidget(this);
    m_grant = new QPushButton(tr("Zugriff gewähren >"), this);
    m_revoke = new QPushButton(tr("< Zugriff entziehen"), this);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_grant);
    buttons->addWidget(m_revoke);
    buttons->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Benutzer dieses Computers:"), this), 0, 0);
    layout->addWidget(new QLabel(tr("Benutzer mit Zugriffsrechten:"), this), 0, 2);
    layout->addWidget(m_localUsers, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_accessUsers, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    connect(m_grant, &QPushButton::clicked, this, &TAccessRightsPage::grantSelected);
    connect(m_revoke, &QPushButton::clicked, this, &TAccessRightsPage::revokeSelected);
    connect(m_localUsers, &QListWidget::itemSelectionChanged, this,
            &TAccessRightsPage::updateButtons);
    connect(m_accessUsers, &QListWidget::itemSelectionChanged, this,
            &TAccessRightsPage::updateButtons);

    // The local accounts are fetched once here; later refreshes reuse m_users and only read the
    // access list again.
    m_users = platform::localUsers();
    refresh();
}

void TAccessRightsPage::setLocalUsers(const QStringList &users) {
    m_users = users;
    refresh();
}

// Clearing both lists drops their selections. updateButtons therefore runs last, so both buttons
// stay disabled until the user selects a row again.
void TAccessRightsPage::refresh() {
    m_localUsers->clear();
    m_localUsers->addItems(m_users);
    m_accessUsers->clear();
    m_accessUsers->addItems(platform::accessUsers(m_folder));
    updateButtons();
}

void TAccessRightsPage::updateButtons() {
    // A current item is not enough, since it can stay set after its selection is cleared; it must
    // also be selected for a grant to make sense.
    m_grant->setEnabled(m_localUsers->currentItem() && m_localUsers->currentItem()->isSelected());
    // The first entry is the folder's owner, whose access is no entry of its
    // own; the last remaining entry stays in any case.
    const int row = m_accessUsers->currentRow();
    const bool selected =
        m_accessUsers->currentItem() && m_accessUsers->currentItem()->isSelected();
    m_revoke->setEnabled(selected && row > 0 && m_accessUsers->count() > 1);
}

void TAccessRightsPage::grantSelected() {
    const QListWidgetItem *item = m_localUsers->currentItem();
    if (!item)
        return;
    platform::AccessChange change;
    {
        // The busy scope ends with the inner block, so the busy state is over before any warning
        // dialog appears.
        const BusyScope busy;
        change = platform::grantFullAccess(m_folder, item->text());
    }
    // Failure gets one fixed message whatever the cause. Success shows nothing; the refresh below
    // makes the new entry visible in the right list.
    if (!change.ok)
        userDialogs().warn(QStringLiteral("Either the Username is invalid or a path was not "
                                          "available. Could not set permissions!"));
    refresh();
}

void TAccessRightsPage::revokeSelected() {
    const QListWidgetItem *item = m_accessUsers->currentItem();
    // Repeats the button's row rule, so a direct call can never revoke row 0, the folder owner's
    // entry.
    if (!item || m_accessUsers->currentRow() <= 0)
        return;
    platform::AccessChange change;
    {
        const BusyScope busy;
        change = platform::revokeAccess(m_folder, item->text());
    }
    // Unlike grant, the platform's own error text is shown.
    if (!change.ok)
        userDialogs().warn(change.error);
    refresh();
}

} // namespace korvane::ui
