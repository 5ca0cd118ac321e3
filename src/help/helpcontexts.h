#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace korvane::help {

// The help context numbers the windows open the help book with. Several
// windows may share one number when one page of the book explains them.
namespace Context {
inline constexpr int Contents = 1; // the start page of the book
inline constexpr int TankDataPage = 200;
inline constexpr int TankDataDialog = 510;
inline constexpr int StockPage = 20000;
inline constexpr int SpeciesEntry = 20100;
inline constexpr int StockImport = 20250;
inline constexpr int StockDelete = 20300;
inline constexpr int StockOrder = 20800;
inline constexpr int StockMove = 21000;
inline constexpr int EventsPage = 30000;
inline constexpr int EventDialog = 30200;
inline constexpr int Co2Calculator = 40100;
inline constexpr int Co2BubbleCalculator = 40200;
inline constexpr int HardnessCalculator = 40300;
inline constexpr int WaterMixCalculator = 40400;
inline constexpr int MatFilterCalculator = 40500;
inline constexpr int RunningCosts = 50100;
inline constexpr int IncomeExpenseReport = 50200;
inline constexpr int CostEntry = 50300;
// The settings dialog: one number per page, in the order of its pages.
inline constexpr int SettingsGeneral = 80100;
inline constexpr int SettingsMeasurements = 80200;
inline constexpr int SettingsEventKinds = 80300;
inline constexpr int SettingsEventSymbols = 80400;
inline constexpr int SettingsAccounts = 80500;
inline constexpr int SettingsUnits = 80600;
inline constexpr int SettingsSearchFolders = 80700;
inline constexpr int SettingsAccessRights = 80705;
inline constexpr int SpeciesDatabase = 90005;
inline constexpr int SpeciesSearch = 90015;
inline constexpr int NameDatabase = 90025;
inline constexpr int Planner = 100010;
inline constexpr int AppointmentEditor = 100015;
} // namespace Context

// The settings dialog's context for its page at the given position (0 is
// "Allgemeine Optionen"); the general settings topic for any other position.
int SettingsPageContext(int page);

// The page of the help book that explains a context, relative to the book's
// root, with the anchor of its section where the page serves several
// contexts ("settings.html#ctx80200"); empty for a number the book lacks.
QString TopicForContext(int context);
// Every context number the book has a topic for, ascending.
std::vector<int> KnownContexts();
// The identifier under which the book's index lists a context ("ctx510").
QString ContextIdentifier(int context);

// The book of the interface language (Language 0, 1, 2): "de", "en", "it".
QString BookLanguage(int language);
// ProgramFolder + "help/korvane4_<language>.qhc" (the collection the help
// window opens) and ".qch" (the book it registers) for the running language.
QString CollectionFile();
QString BookFile();

// Opening help: the program installs its help window here at start; a
// test installs a recorder. Returns the handler that was installed before.
using HelpHandler = std::function<void(int context)>;
HelpHandler SetHelpHandler(HelpHandler handler);
// Opens the help book on the topic of the context (through the handler;
// without one, nothing happens).
void ShowHelp(int context);

} // namespace korvane::help
