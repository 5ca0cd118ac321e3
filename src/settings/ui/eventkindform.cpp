/*
 * Edits one TUsereventItem held by reference. The fields are preloaded from the kind, and the
 * symbol list is built by BuildEventSymbolList from the given image list. store() writes every
 * field back into the same kind, and only when the dialog's save callback runs, so cancelling
 * leaves the kind as it was. A list row and the kind's EventImageIndex are converted into each
 * other through SymbolEntryOf and EventImageIndexOfEntry. Both the kind and the image list are
 * kept as references, so the caller's objects must outlive the dialog.
 */
#include "settings/ui/eventkindform.h"

#include "document/tankitems.h"
#include "help/helpcontexts.h"
#include "settings/eventsymbols.h"
#include "settings/settingsdraft.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace korvane::ui {

TEventKindForm::TEventKindForm(TUsereventItem &kind, const TKVNImageList &symbols, QWidget *parent)
    : TEditDialog(parent), m_kind(kind), m_pictures(symbols) {
    setWindowTitle(tr("Benutzerereignis"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_caption = new QLineEdit(kind.Caption, this);
    m_shortCaption = new QLineEdit(kind.ShortCaption, this);
    m_unit = new QLineEdit(kind.UnitCaption, this);
    form->addRow(tr("Art"), m_caption);
    form->addRow(tr("Kurzname"), m_shortCaption);
    form->addRow(tr("Einheit"), m_unit);
    layout->addLayout(form);
    m_hasValue = new QCheckBox(tr("Mit Wertangabe"), this);
    m_hasValue->setChecked(kind.HasValue);
    m_showInStats = new QCheckBox(tr("In Statistik anzeigen"), this);
    m_showInStats->setChecked(kind.ShowInStats);
    layout->addWidget(m_hasValue);
    layout->addWidget(m_showInStats);

    layout->addWidget(new QLabel(tr("Statistiksymbol"), this));
    m_symbols = new QListWidget(this);
    m_symbols->setViewMode(QListView::IconMode);
    m_symbols->setIconSize(QSize(EventSymbolSize, EventSymbolSize));
    // Each grid cell is 12 pixels wider and taller than a symbol, which spaces the icons apart.
    // The minimum height below reserves four rows of these cells.
    m_symbols->setGridSize(QSize(EventSymbolSize + 12, EventSymbolSize + 12));
    m_symbols->setMovement(QListView::Static);
    m_symbols->setResizeMode(QListView::Adjust);
    m_symbols->setToolTip(
        tr("Symbole können in den Programmeinstellungen (Ereignissymbole) hinzugefügt werden."));
    QList<QImage> images;
    BuildEventSymbolList(symbols, images);
    // Items carry only an icon with empty text, so row i shows images[i].
    for (const QImage &image : std::as_const(images))
        new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString(), m_symbols);
    // SymbolEntryOf yields no entry when the kind's index has no row in the list. Row -1 then
    // leaves no symbol selected.
    if (const auto entry = SymbolEntryOf(kind.EventImageIndex, symbols))
        m_symbols->setCurrentRow(*entry);
    else
        m_symbols->setCurrentRow(-1);
    m_symbols->setMinimumHeight(4 * (EventSymbolSize + 12));
    layout->addWidget(m_symbols, 1);

    addButtonRow(layout, {tr("Speichern"), tr("Abbrechen"), tr("Hilfe")}, [this] { store(); });
    setHelpContext(help::Context::SettingsEventKinds);
    resize(380, 380);
}

void TEventKindForm::store() {
    m_kind.Caption = m_caption->text();
    m_kind.ShortCaption = m_shortCaption->text();
    m_kind.UnitCaption = m_unit->text();
    m_kind.HasValue = m_hasValue->isChecked();
    m_kind.ShowInStats = m_showInStats->isChecked();
    // As on the other pages, the current row only counts while it is also selected. If nothing is
    // selected, -1 is passed on to EventImageIndexOfEntry.
    const int entry = m_symbols->currentItem() && m_symbols->currentItem()->isSelected()
                          ? m_symbols->currentRow()
                          : -1;
    m_kind.EventImageIndex = EventImageIndexOfEntry(entry, m_pictures);
}

} // namespace korvane::ui
