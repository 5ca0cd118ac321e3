#include "app/ui/numedit.h"

#include "common/numbertext.h"
#include "common/rounding.h"

#include <QKeyEvent>
#include <cmath>

namespace korvane::ui {

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent) {}

int TNumEdit::decimals() const {
    if (m_isInt)
        return 0;
    return m_numDigits == 3 ? 3 : 2;
}

bool TNumEdit::accepts(const QKeyEvent &event) const {
    if (!isEnabled())
        return false;
    // Shortcuts (select all, copy, paste, undo) are editing, not typing;
    // the line edit itself never inserts their text.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return true;
    return accepts(event.text());
}

bool TNumEdit::accepts(const QString &typed) const {
    if (!isEnabled())
        return false;
    // Keys without text (arrows, function keys) and control characters
    // (backspace, tab, clipboard shortcuts) are editing, not typing.
    if (typed.isEmpty())
        return true;
    if (typed.size() != 1)
        return false;
    const QChar c = typed.at(0);
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return true;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    if (c == QLatin1Char('-'))
        return text().isEmpty() || (hasSelectedText() && selectedText() == text());
    if (typed == locale().decimalPoint())
        return !m_isInt && !text().contains(locale().decimalPoint());
    return false;
}

void TNumEdit::keyPressEvent(QKeyEvent *event) {
    if (!accepts(*event)) {
        event->accept(); // swallowed
        return;
    }
    QLineEdit::keyPressEvent(event);
}

double TNumEdit::Number() {
    if (text().isEmpty()) {
        setText(QStringLiteral("0"));
        return 0.0;
    }
    const QString normalised = normaliseDecimalSeparator(text(), locale());
    if (normalised != text())
        setText(normalised);
    bool ok = false;
    const double value = parseNumber(normalised, &ok, locale());
    if (!ok) {
        setText(QStringLiteral("0"));
        return 0.0;
    }
    if (m_isInt)
        return roundHalfEven(value) + 0.0;
    return roundToDecimals(value, decimals());
}

void TNumEdit::setNumber(double value) {
    if (!std::isfinite(value)) {
        setText(QStringLiteral("0"));
        return;
    }
    if (m_isInt) {
        const double rounded = roundHalfEven(value);
        const qint64 whole = roundHalfEvenToInt(value);
        setText(static_cast<double>(whole) == rounded ? QString::number(whole)
                                                      : QStringLiteral("0"));
        return;
    }
    setText(numberText(value, decimals(), locale()));
}

QString TNumEdit::Ntext() {
    const QString normalised = normaliseDecimalSeparator(text(), locale());
    if (normalised != text())
        setText(normalised);
    return normalised;
}

void TNumEdit::setNtext(const QString &text) {
    setText(normaliseDecimalSeparator(text, locale()));
}

QWidget *TNumberCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const {
    auto *edit = new TNumEdit(parent);
    edit->setNumDigits(3);
    return edit;
}

void TNumberCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    static_cast<TNumEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void TNumberCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const {
    model->setData(index, static_cast<TNumEdit *>(editor)->Ntext(), Qt::EditRole);
}

} // namespace korvane::ui
