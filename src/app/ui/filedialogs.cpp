#include "app/ui/filedialogs.h"

#include "common/localeformat.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSize>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <deque>

namespace korvane::ui {

namespace {

std::deque<FileDialogs::Choice> &queued() {
    static std::deque<FileDialogs::Choice> choices;
    return choices;
}

// Passes Qt's file list through unchanged except for the dates of the
// "modified" column, which it writes in the program's locale. Sorting stays
// with the file list, which sorts by the real sizes and times, not by texts.
class ProgramDates : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    static constexpr int DateColumn = 3;

    QVariant data(const QModelIndex &index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == DateColumn) {
            if (auto *files = qobject_cast<QFileSystemModel *>(sourceModel())) {
                const QDateTime time = files->lastModified(mapToSource(index));
                if (time.isValid())
                    return DateText(time.date()) + u' ' +
                           QLocale().toString(time.time(), QLocale::ShortFormat);
            }
        }
        return QSortFilterProxyModel::data(index, role);
    }

    void sort(int column, Qt::SortOrder order) override {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }
};

// "Text (*.kvn)" -> "Text (*.kvn *.KVN)": the file system is case-sensitive,
// the program's file masks are not.
QString caseInsensitiveFilter(const QString &filter) {
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    const auto match = patterns.match(filter);
    if (!match.hasMatch())
        return filter;
    QStringList all;
    for (const QString &p : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        for (const QString &variant : {p, p.toLower(), p.toUpper()}) {
            if (!all.contains(variant))
                all << variant;
        }
    }
    QString result = filter;
    result.replace(match.capturedStart(1), match.capturedLength(1), all.join(QLatin1Char(' ')));
    return result;
}

FileDialogs::Choice run(QWidget *parent, QFileDialog::AcceptMode mode, const QString &title,
                        const QString &start, const QStringList &filters,
                        const QString &defaultSuffix) {
    if (!queued().empty()) {
        const auto choice = queued().front();
        queued().pop_front();
        return choice;
    }
    QStringList qtFilters;
    for (const auto &f : filters)
        qtFilters << caseInsensitiveFilter(f);
    QFileDialog dialog(parent, title, start);
    FileDialogs::useProgramDates(dialog);
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(qtFilters);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    if (!defaultSuffix.isEmpty()) {
        dialog.setDefaultSuffix(defaultSuffix);
        // A name typed without extension gets the one of the chosen type.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, defaultSuffix](const QString &filter) {
                static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
                const auto match = firstPattern.match(filter);
                dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : defaultSuffix);
            });
    }
    if (mode == QFileDialog::AcceptSave && !QFileInfo(start).isDir())
        dialog.selectFile(start);
    FileDialogs::fitListColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(),
            static_cast<int>(qtFilters.indexOf(dialog.selectedNameFilter())) + 1};
}

} // namespace

FileDialogs::Choice FileDialogs::open(QWidget *parent, const QString &title, const QString &folder,
                                      const QStringList &filters) {
    return run(parent, QFileDialog::AcceptOpen, title, folder, filters, {});
}

FileDialogs::Choice FileDialogs::save(QWidget *parent, const QString &title,
                                      const QString &proposedPath, const QStringList &filters,
                                      const QString &defaultSuffix) {
    return run(parent, QFileDialog::AcceptSave, title, proposedPath, filters, defaultSuffix);
}

FileDialogs::Choice FileDialogs::folder(QWidget *parent, const QString &title,
                                        const QString &startFolder) {
    if (!queued().empty()) {
        const auto choice = queued().front();
        queued().pop_front();
        return choice;
    }
    QFileDialog dialog(parent, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    useProgramDates(dialog);
    fitListColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), 1};
}

void FileDialogs::queueChoice(const Choice &choice) {
    queued().push_back(choice);
}

void FileDialogs::useProgramDates(QFileDialog &dialog) {
    // Qt's own dialog: it speaks the program's language (a desktop's dialog
    // would speak the desktop's) and has a list to show through.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ProgramDates(&dialog));
}

void FileDialogs::fitListColumns(QFileDialog &dialog) {
    // Room for the name, size, type and date columns without elided texts:
    // the name takes what the others leave.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 500)));
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

bool FileDialogs::hasQueuedChoices() {
    return !queued().empty();
}

} // namespace korvane::ui
