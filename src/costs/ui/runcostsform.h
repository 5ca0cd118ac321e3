#pragma once

#include "costs/runningcosts.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace korvane {
class TTank;
}

namespace korvane::ui {

class TPeriodPanel;

// Hands every included aquarium's document to the visitor; asked again on
// every computation, so that open windows give their current data.
using AquariumSource = std::function<void(const std::function<void(const TTank &)> &visit)>;

// "Betriebskosten": electricity and water of one aquarium or of all, and what
// they cost at the prices of the program settings, for the chosen period;
// the page "Einzelverbrauch" lists every appliance with its daily and
// yearly use. Reads the documents, never changes them.
class TRunCostsForm : public QDialog {
    Q_OBJECT
public:
    // setUpYear: the year the year list is built around (the tank's set-up
    // year; the current year for all aquariums).
    TRunCostsForm(AquariumSource source, int setUpYear, QWidget *parent = nullptr);

    TPeriodPanel *periodPanel() const { return m_panel; }
    QPushButton *updateButton() const { return m_update; }
    QPushButton *printButton() const { return m_print; }
    QTabWidget *pages() const { return m_pages; }
    QTableWidget *applianceTable() const { return m_appliances; }

    // The amount and cost texts of a row of the page "Betriebskosten", by its
    // caption ("Filter", "Leitungswasser", "Elektrizität", ...; the totals are
    // "Strom gesamt", "Wasser gesamt" and "Kosten gesamt").
    QString amountText(const QString &row) const;
    QString costText(const QString &row) const;

    // Computes the page "Betriebskosten" for the period shown (on opening and
    // on "Update").
    void Calculate();

private:
    struct Row {
        QLabel *amount = nullptr;
        QLabel *cost = nullptr;
    };
    QWidget *createSummaryPage();
    void fillAppliances();
    void setRow(const QString &row, const QString &amount, const QString &cost);
    void printImage();

    AquariumSource m_source;
    TPeriodPanel *m_panel = nullptr;
    QTabWidget *m_pages = nullptr;
    QTableWidget *m_appliances = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_print = nullptr;
    QHash<QString, Row> m_rows;
};

} // namespace korvane::ui
