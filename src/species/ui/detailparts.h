#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace korvane::ui {

class TNumEdit;

// What the detail panels of the species windows share: their text fields
// remember the text they were filled with, so that applying a panel
// changes a field only when the user edited it. Opening and saving a
// record unchanged therefore gives back the very record (line breaks,
// unrounded lengths and unconverted temperatures included).
class ShownTexts {
public:
    void remember(const QLineEdit *edit);
    void remember(const QPlainTextEdit *edit);

    // The control's text when it was edited, else the original value.
    QString kept(const QLineEdit *edit, const QString &original) const;
    QString kept(const QPlainTextEdit *edit, const QString &original) const;
    // Whether the control's text differs from the one it was filled with.
    bool edited(const QLineEdit *edit) const;

private:
    QHash<const QWidget *, QString> m_shown;
};

// A one-line field, read-only unless editable.
QLineEdit *MakeLineField(bool editable, QWidget *parent);
// A whole-number TNumEdit, read-only unless editable.
TNumEdit *MakeWholeNumberField(bool editable, QWidget *parent);
// A tab per multi-line text; the fields in the order of the captions.
QList<QPlainTextEdit *> MakeTextTabs(QTabWidget &tabs, const QStringList &captions, bool editable);

} // namespace korvane::ui
