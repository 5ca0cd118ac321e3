#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace korvane::ui {

// The settings page "Zugriffsrechte": the local users on the left, the users
// with access to the program folder on the right, and the buttons that give
// a user full access to the folder (inherited by everything in it, the
// machine registry file included) or take it away. Only for root
// (platform::mayManageAccess()).
class TAccessRightsPage : public QWidget {
    Q_OBJECT
public:
    explicit TAccessRightsPage(const QString &programFolder, QWidget *parent = nullptr);

    // The users offered on the left (default: the local login accounts).
    void setLocalUsers(const QStringList &users);
    // Reads both lists again.
    void refresh();

    QListWidget *localUserList() const { return m_localUsers; }
    QListWidget *accessUserList() const { return m_accessUsers; }
    QPushButton *grantButton() const { return m_grant; }
    QPushButton *revokeButton() const { return m_revoke; }

private:
    void grantSelected();
    void revokeSelected();
    void updateButtons();

    QString m_folder;
    QStringList m_users;
    QListWidget *m_localUsers = nullptr;
    QListWidget *m_accessUsers = nullptr;
    QPushButton *m_grant = nullptr;
    QPushButton *m_revoke = nullptr;
};

} // namespace korvane::ui
