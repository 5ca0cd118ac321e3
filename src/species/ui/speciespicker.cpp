#include "species/ui/speciespicker.h"

#include "common/userdialogs.h"
#include "species/speciesdb.h"
#include "species/ui/speciesbrowser.h"
#include "tankwindow/ui/dialogrunner.h"

namespace korvane::ui {

namespace {

std::function<int(TSpeciesGroup)> &testPicker() {
    static std::function<int(TSpeciesGroup)> picker;
    return picker;
}

// The seam's choice: the record at the chosen position of the installed
// database, loaded without a window.
template <typename DB> std::optional<typename DB::ItemType> pickForTests(TSpeciesGroup group) {
    const int position = testPicker()(group);
    if (position < 0 || !TSpeciesBrowser::DatabaseExists(group))
        return std::nullopt;
    DB db;
    const DbLoadResult loaded = db.Load(SpeciesDbPath(group));
    if (!loaded.ok()) {
        userDialogs().warn(loaded.message);
        return std::nullopt;
    }
    if (position >= db.Count())
        return std::nullopt;
    return db[position];
}

// Runs the browser in picker mode; the picked position, or -1.
template <typename Read>
auto pickInBrowser(TSpeciesGroup group, QWidget *parent, const Read &read)
    -> decltype(read(std::declval<const TSpeciesBrowser &>(), 0)) {
    if (!TSpeciesBrowser::DatabaseExists(group))
        return std::nullopt;
    TSpeciesBrowser browser(group, parent);
    if (!browser.loaded())
        return std::nullopt; // the browser has said why
    browser.setPickerMode(true);
    if (runDialog(browser) != QDialog::Accepted)
        return std::nullopt;
    // The record is copied before the browser is released (and writes its
    // database).
    return read(browser, browser.selectedPosition());
}

} // namespace

std::optional<TFishDBitem> PickAnimalRecord(TSpeciesGroup group, QWidget *parent) {
    if (group == TSpeciesGroup::Plants)
        return std::nullopt;
    if (testPicker()) {
        if (group == TSpeciesGroup::Fish)
            return pickForTests<TFishDB>(group);
        const auto record = pickForTests<TInvertDB>(group);
        if (!record)
            return std::nullopt;
        return static_cast<const TFishDBitem &>(*record);
    }
    return pickInBrowser(group, parent, [](const TSpeciesBrowser &browser, int position) {
        return browser.animalRecord(position);
    });
}

std::optional<TPlantDBitem> PickPlantRecord(QWidget *parent) {
    if (testPicker())
        return pickForTests<TPlantDB>(TSpeciesGroup::Plants);
    return pickInBrowser(
        TSpeciesGroup::Plants, parent,
        [](const TSpeciesBrowser &browser, int position) { return browser.plantRecord(position); });
}

void SetRecordPickerForTests(std::function<int(TSpeciesGroup)> picker) {
    testPicker() = std::move(picker);
}

} // namespace korvane::ui
