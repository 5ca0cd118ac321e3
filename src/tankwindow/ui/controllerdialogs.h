#pragma once

#include "tankwindow/controllerimport.h"

#include <QDialog>
#include <QGroupBox>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace korvane::ui {

class TTankform;

// "Aquacontrol Einstellung": the parameters of the aquarium controller with
// their default values. No connection to the device exists yet, so nothing
// is kept; "&Speichern" only closes the dialog accepted.
class TControllerSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TControllerSettingsDialog(const QString &controllerId, QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_pages; }
    QListWidget *controllerValues() const { return m_controllerValues; }
    QListWidget *measurementKinds() const { return m_kinds; }
    QLabel *energyValue() const { return m_energy; }
    QPushButton *resetEnergyButton() const { return m_resetEnergy; }
    QPushButton *saveButton() const { return m_save; }

private:
    QWidget *transferPage();
    QWidget *temperaturePage();
    QWidget *switchPage();
    QWidget *clockPage();
    QWidget *sensorPage();
    QWidget *sunPage();
    QWidget *pumpPage();
    QWidget *alarmPage();
    QWidget *childLockPage();
    QWidget *energyPage();

    QTabWidget *m_pages = nullptr;
    QListWidget *m_controllerValues = nullptr;
    QListWidget *m_kinds = nullptr;
    QList<int> m_kindSlots; // measurement slot of each row of m_kinds
    QLabel *m_energy = nullptr;
    QPushButton *m_resetEnergy = nullptr;
    QPushButton *m_save = nullptr;
};

// The controller panel of the tank data dialog: "Geräte-Kennung:" and the
// commands that open the settings dialog. Hidden like the link as a whole.
class TControllerPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TControllerPanel(QWidget *parent = nullptr);

    QLineEdit *idField() const { return m_id; }
    QPushButton *findButton() const { return m_find; }
    QPushButton *parametersButton() const { return m_parameters; }

private:
    QLineEdit *m_id = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_parameters = nullptr;
};

// Puts the (hidden) controller panel at the end of a page's layout.
void AddControllerPanel(QBoxLayout &layout, QWidget *page);

// "Messwert-Import von Aquacontrol-Profiline": lists the readings of an
// export, all ticked; "&Import" accepts.
class TControllerImportDialog : public QDialog {
    Q_OBJECT
public:
    TControllerImportDialog(const ControllerExport &data, QWidget *parent = nullptr);

    // The ticked readings, in file order.
    std::vector<ControllerReading> tickedReadings() const;

    QProgressBar *progress() const { return m_progress; }
    QListWidget *results() const { return m_results; }
    QLabel *refusedLabel() const { return m_refused; }
    QPushButton *importButton() const { return m_import; }

private:
    std::vector<ControllerReading> m_readings;
    QProgressBar *m_progress = nullptr;
    QListWidget *m_results = nullptr;
    QLabel *m_refused = nullptr;
    QPushButton *m_import = nullptr;
};

// The events page's "Import": asks for the controller's export file, shows
// its readings and adds the ticked ones as measurement events of the
// window's document, one undoable step. Cancelling changes nothing. True
// when events were added.
bool ImportControllerMeasurements(TTankform &form);
void ConnectControllerImport(TTankform &form, QPushButton *button);

} // namespace korvane::ui
