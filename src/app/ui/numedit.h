#pragma once

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace korvane::ui {

// The numeric input field of the dialogs: a one-line edit that lets only
// numbers be typed and reads and writes its value with a fixed number of
// decimals. It follows the locale of the widget (locale()) for the decimal
// separator and accepts the other separator in texts that are set or pasted,
// turning it into the locale's one when the text is read.
//
// Typing: control keys, digits, "-" and the locale's decimal separator pass;
// the separator only in a non-integer field whose text has none yet, "-"
// only while the field is empty or its whole text is selected. Every other
// printable key is swallowed.
class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    // Whole numbers only.
    bool IsInt() const { return m_isInt; }
    void setIsInt(bool isInt) { m_isInt = isInt; }

    // 3: three decimals; any other value: two (ignored by integer fields).
    int NumDigits() const { return m_numDigits; }
    void setNumDigits(int digits) { m_numDigits = digits; }

    // The value. Reading normalises the text and writes it back; an empty
    // text or one that does not parse becomes "0" and reads 0. The value is
    // rounded (halves to even) to a whole number, to 3 or to 2 decimals.
    double Number();
    // Shows the rounded whole number or the value with 2 (or 3) decimals;
    // "0" for a value that cannot be shown.
    void setNumber(double value);

    // The text with its decimal separator normalised; reading writes the
    // normalised text back into the field.
    QString Ntext();
    void setNtext(const QString &text);

    // The number of decimals the field works with (0, 2 or 3).
    int decimals() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool accepts(const QKeyEvent &event) const;
    bool accepts(const QString &typed) const;

    bool m_isInt = false;
    int m_numDigits = 2;
};

// Grid cells that take numbers only: each cell is edited in a TNumEdit
// with three decimals, and the cell receives the edit's normalised text.
class TNumberCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace korvane::ui
