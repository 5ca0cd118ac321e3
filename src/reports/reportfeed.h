#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace korvane {

struct TReportContext;
struct ReportFeedLinks;

// The kind of a feed column.
enum class FeedColumnType { String, Integer, Boolean, Float, Memo, Graphic };

struct FeedColumn {
    QString Name;
    FeedColumnType Type = FeedColumnType::String;
    int Width = 0; // characters; 0 where the column has none
};

// One value of a row. A column nobody wrote is null. A float is handed over
// twice: as its display text and as its number (an empty text with the
// number 0 means "no value"). Integers and booleans travel in Number / Text
// as well so that layouts can show them; graphics carry JPEG bytes.
struct FeedValue {
    bool Null = true;
    QString Text;
    double Number = 0;
    QByteArray Graphic;

    static FeedValue text(const QString &text);
    static FeedValue integer(qint64 value);
    static FeedValue boolean(bool value);
    static FeedValue number(const QString &text, double value);
    static FeedValue graphic(const QByteArray &jpeg);
    static FeedValue null() { return {}; }

    bool operator==(const FeedValue &) const = default;
};

// The values of one row, in column order; a row nothing was written into is
// empty (every column null).
using FeedRow = QList<FeedValue>;

// A data feed: the source of one table of a report. The report asks it, in
// this order, for its columns, opens it (which sets the row count where the
// feed has its own rule), then for each row index below the count fetches
// the row and asks whether it is printed.
class ReportFeed {
public:
    explicit ReportFeed(TReportContext &context) : m_context(context) {}
    virtual ~ReportFeed() = default;
    ReportFeed(const ReportFeed &) = delete;
    ReportFeed &operator=(const ReportFeed &) = delete;

    virtual QString name() const = 0;
    virtual QList<FeedColumn> columns() const = 0;
    // Sets the number of rows by the feed's own rule; feeds without one keep
    // what was set (one row unless someone set another number).
    virtual void open() {}
    // The values of row index (as many as there are columns, or none at all
    // when there is nothing to write). Fetching may change the context and
    // other feeds' row counts (a master row sets the count of its details).
    virtual FeedRow row(int index) = 0;
    // Whether the row last fetched with this index is printed.
    virtual bool validRow(int index) { return static_cast<void>(index), true; }

    int rowCount() const { return m_rowCount; }
    void setRowCount(int count) { m_rowCount = count; }
    // The position of a column by name, -1 when it has none.
    int columnIndex(const QString &column) const;

protected:
    TReportContext &m_context;

private:
    int m_rowCount = 1;
};

// Every feed of the report module, over one context. Feeds refer to each
// other by name (a master row sets its detail feed's row count).
class ReportFeeds {
public:
    explicit ReportFeeds(TReportContext &context);
    ~ReportFeeds();
    ReportFeeds(const ReportFeeds &) = delete;
    ReportFeeds &operator=(const ReportFeeds &) = delete;

    // The feed of that name (exact), null when there is none.
    ReportFeed *feed(const QString &name) const;
    QStringList names() const;
    TReportContext &context() const { return m_context; }

private:
    TReportContext &m_context;
    std::vector<std::unique_ptr<ReportFeed>> m_feeds;
    std::unique_ptr<ReportFeedLinks> m_links;
};

// The feeds each named report reads, in the order given; empty for an
// unknown name.
QStringList FeedsOfReport(const QString &reportName);

} // namespace korvane
