/*
 * Maps help context numbers to pages of the help book and passes help requests to a single
 * installed handler. TopicForContext looks the number up in the Topics table. When more than one
 * context shares that page, it adds an anchor built by ContextIdentifier. CollectionFile and
 * BookFile build their paths from the process values through BookLanguage. SetHelpHandler swaps
 * the handler kept in a function-local static, and ShowHelp calls a copy of it.
 */
#include "help/helpcontexts.h"

#include "app/processvalues.h"

#include <algorithm>
#include <iterator>

namespace korvane::help {

namespace {

// Pairs a context number with a page name relative to the book's root.
struct Topic {
    int context;
    const char *page;
};

// Sorted by context number. The pages are those of install/help/topics.txt.
constexpr Topic Topics[] = {
    {Context::Contents, "index.html"},
    {Context::TankDataPage, "tank-data-page.html"},
    {Context::TankDataDialog, "tank-data-dialog.html"},
    {Context::StockPage, "stock-page.html"},
    {Context::SpeciesEntry, "species-entry.html"},
    {Context::StockImport, "stock-import.html"},
    {Context::StockDelete, "stock-delete.html"},
    {Context::StockOrder, "stock-order.html"},
    {Context::StockMove, "stock-move.html"},
    {Context::EventsPage, "events-page.html"},
    {Context::EventDialog, "event-dialog.html"},
    {Context::Co2Calculator, "calc-co2.html"},
    {Context::Co2BubbleCalculator, "calc-co2-bubbles.html"},
    {Context::HardnessCalculator, "calc-hardness.html"},
    {Context::WaterMixCalculator, "calc-water-mix.html"},
    {Context::MatFilterCalculator, "calc-mat-filter.html"},
    {Context::RunningCosts, "runcosts.html"},
    {Context::IncomeExpenseReport, "incexp-report.html"},
    {Context::CostEntry, "cost-entry.html"},
    {Context::SettingsGeneral, "settings.html"},
    {Context::SettingsMeasurements, "settings.html"},
    {Context::SettingsEventKinds, "settings.html"},
    {Context::SettingsEventSymbols, "settings.html"},
    {Context::SettingsAccounts, "settings.html"},
    {Context::SettingsUnits, "settings.html"},
    {Context::SettingsSearchFolders, "settings.html"},
    {Context::SettingsAccessRights, "settings.html"},
    {Context::SpeciesDatabase, "species-browser.html"},
    {Context::SpeciesSearch, "species-search.html"},
    {Context::NameDatabase, "name-db.html"},
    {Context::Planner, "planner.html"},
    {Context::AppointmentEditor, "appointment-edit.html"},
};

// Indexed by the position of the dialog page, so the order must match the dialog's pages.
constexpr int SettingsPages[] = {
    Context::SettingsGeneral,       Context::SettingsMeasurements, Context::SettingsEventKinds,
    Context::SettingsEventSymbols,  Context::SettingsAccounts,     Context::SettingsUnits,
    Context::SettingsSearchFolders, Context::SettingsAccessRights,
};

// Starts out empty, so ShowHelp does nothing until SetHelpHandler installs a handler.
HelpHandler &handler() {
    static HelpHandler current;
    return current;
}

} // namespace

int SettingsPageContext(int page) {
    // For example, page 1 gives 80200, while page 8 or page -1 gives 80100.
    if (page < 0 || page >= static_cast<int>(std::size(SettingsPages)))
        return Context::SettingsGeneral;
    return SettingsPages[page];
}

QString TopicForContext(int context) {
    const auto *end = std::end(Topics);
    // A linear search for the first matching entry, so it does not depend on the table being
    // sorted.
    const auto *found = std::find_if(std::begin(Topics), end,
                                     [context](const Topic &t) { return t.context == context; });
    if (found == end)
        return {};
    QString topic = QString::fromLatin1(found->page);
    // A page that explains several contexts has a section for each.
    const auto sharing = std::count_if(std::begin(Topics), end, [found](const Topic &t) {
        return QLatin1String(t.page) == QLatin1String(found->page);
    });
    if (sharing > 1)
        topic += QLatin1Char('#') + ContextIdentifier(context);
    return topic;
}

std::vector<int> KnownContexts() {
    std::vector<int> contexts;
    for (const Topic &t : Topics)
        contexts.push_back(t.context);
    // The result is ascending whatever order the table is in.
    std::sort(contexts.begin(), contexts.end());
    return contexts;
}

QString ContextIdentifier(int context) {
    return QStringLiteral("ctx%1").arg(context);
}

QString BookLanguage(int language) {
    switch (language) {
    case 1:
        return QStringLiteral("en");
    case 2:
        return QStringLiteral("it");
    // Every language other than 1 or 2, including out-of-range values, falls back to German.
    default:
        return QStringLiteral("de");
    }
}

QString CollectionFile() {
    return processValues().ProgramFolder +
           QStringLiteral("help/korvane4_%1.qhc").arg(BookLanguage(processValues().Language));
}

QString BookFile() {
    return processValues().ProgramFolder +
           QStringLiteral("help/korvane4_%1.qch").arg(BookLanguage(processValues().Language));
}

HelpHandler SetHelpHandler(HelpHandler newHandler) {
    // The old handler is moved out before the new one is assigned, so the caller gets it back and
    // can reinstall it later, as a test restoring the program's handler would.
    HelpHandler previous = std::move(handler());
    handler() = std::move(newHandler);
    return previous;
}

void ShowHelp(int context) {
    // A copy: the handler may replace itself while it runs.
    const HelpHandler current = handler();
    // With no handler installed, the request is dropped silently.
    if (current)
        current(context);
}

} // namespace korvane::help
