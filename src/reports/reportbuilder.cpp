// Fills a report layout from the feeds and lays it out with Qt's rich text
// engine; writes the result as PDF, HTML, ODT or plain text.
#include "reports/reportbuilder.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "reports/reportcontext.h"
#include "reports/reportfeed.h"
#include "reports/reportproject.h"
#include "tankwindow/pageproducer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <stdexcept>

namespace korvane {

namespace {

// ---------------------------------------------------------------------------
// Templates

struct TemplateNode {
    // Text nodes carry literal HTML; the other kinds carry the feed (Feed.Column for IfValue) and
    // their nested nodes in children.
    enum class Kind { Text, Rows, IfRows, IfValue };
    Kind kind = Kind::Text;
    QString text; // Text: the HTML with feed tags
    QString feed; // Rows, IfRows; IfValue: "Feed.Column"
    std::vector<TemplateNode> children;
};

// Splits a layout into text and row blocks. A block without its end runs
// to the end of the layout; a stray end is dropped.
std::vector<TemplateNode> parseTemplate(const QString &text) {
    // Markers are HTML comments: <!-- rows Feed -->, <!-- ifrows Feed -->, <!-- ifvalue
    // Feed.Column --> and <!-- end -->; group 3 is set only for end.
    static const QRegularExpression marker(
        QStringLiteral("<!--\\s*(?:(rows|ifrows|ifvalue)\\s+([A-Za-z0-9_.]+)|(end))\\s*-->"));
    std::vector<TemplateNode> root;
    // stack holds the list new nodes go into; its bottom entry is root, which is never popped, so
    // a stray end changes nothing.
    std::vector<std::vector<TemplateNode> *> stack{&root};
    std::vector<TemplateNode *> open;
    qsizetype at = 0;
    auto it = marker.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Text between the previous marker and this one becomes a Text node of the current list.
        if (m.capturedStart() > at)
            stack.back()->push_back(
                {TemplateNode::Kind::Text, text.mid(at, m.capturedStart() - at), {}, {}});
        at = m.capturedEnd();
        if (!m.captured(3).isEmpty()) {
            if (stack.size() > 1)
                stack.pop_back();
            continue;
        }
        TemplateNode node;
        node.kind = m.captured(1) == QLatin1String("rows")     ? TemplateNode::Kind::Rows
                    : m.captured(1) == QLatin1String("ifrows") ? TemplateNode::Kind::IfRows
                                                               : TemplateNode::Kind::IfValue;
        node.feed = m.captured(2);
        stack.back()->push_back(std::move(node));
        // Once the block node is pushed, its children become the target until the matching end;
        // the pointer stays valid because its parent list gets no new nodes while it is on top.
        stack.push_back(&stack.back()->back().children);
    }
    // Text after the last marker, or the whole text when there is none, becomes the final Text
    // node.
    if (at < text.size())
        stack.back()->push_back({TemplateNode::Kind::Text, text.mid(at), {}, {}});
    return root;
}

QString escapedText(const QString &text) {
    // Escapes HTML first, then turns each line break, whether CRLF, LF or a lone CR, into one
    // <br>; CRLF goes first so it yields one break, not two.
    QString html = text.toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return html;
}

// URL scheme of embedded pictures: report-image:N names entry N of the expander's image list and
// of the document's resources.
const QString ImageScheme = QStringLiteral("report-image");

// Walks the parsed template tree, appends its HTML to m_out, resolves Feed.Column tags against the
// current row of each feed and collects pictures on the way.
class Expander {
public:
    explicit Expander(ReportFeeds &feeds) : m_feeds(feeds) {}

    void expand(const std::vector<TemplateNode> &nodes) {
        for (const TemplateNode &node : nodes) {
            switch (node.kind) {
            case TemplateNode::Kind::Text:
                // ProducePage fills the tags of the text through tagText.
                m_out +=
                    ProducePage(node.text, [this](const QString &tag) { return tagText(tag); });
                break;
            case TemplateNode::Kind::Rows:
                rows(node);
                break;
            case TemplateNode::Kind::IfRows:
                if (hasPrintedRow(node.feed))
                    expand(node.children);
                break;
            case TemplateNode::Kind::IfValue:
                if (hasValue(node.feed))
                    expand(node.children);
                break;
            }
        }
    }

    QString html() const { return m_out; }
    const QList<QImage> &images() const { return m_images; }

private:
    // Expands the children once for every valid row of the feed, with that row as the feed's
    // current row; an unknown feed expands nothing.
    void rows(const TemplateNode &node) {
        ReportFeed *feed = m_feeds.feed(node.feed);
        if (!feed)
            return;
        feed->open();
        // The feed's previous current row is saved and put back afterwards, so a nested block over
        // the same feed leaves the outer row in place; a feed not current before is removed again.
        const bool had = m_current.contains(node.feed);
        const FeedRow before = m_current.value(node.feed);
        for (int i = 0; i < feed->rowCount(); ++i) {
            // The row is fetched before validRow is asked about its index; rows that are not valid
            // are skipped.
            FeedRow row = feed->row(i);
            if (!feed->validRow(i))
                continue;
            m_current.insert(node.feed, std::move(row));
            expand(node.children);
        }
        if (had)
            m_current.insert(node.feed, before);
        else
            m_current.remove(node.feed);
    }

    // True when the feed has at least one valid row; rows are fetched in the same order as in
    // rows().
    bool hasPrintedRow(const QString &name) {
        ReportFeed *feed = m_feeds.feed(name);
        if (!feed)
            return false;
        feed->open();
        for (int i = 0; i < feed->rowCount(); ++i) {
            static_cast<void>(feed->row(i));
            if (feed->validRow(i))
                return true;
        }
        return false;
    }

    // The current row of a feed; a feed outside of its row block shows its
    // first row (fetched once).
    const FeedRow *currentRow(const QString &name) {
        auto it = m_current.constFind(name);
        if (it != m_current.constEnd())
            return &it.value();
        auto single = m_single.constFind(name);
        if (single != m_single.constEnd())
            return &single.value();
        ReportFeed *feed = m_feeds.feed(name);
        if (!feed)
            return nullptr;
        feed->open();
        // A feed without rows is cached as an empty row, so its tags give no value.
        return &m_single.insert(name, feed->rowCount() > 0 ? feed->row(0) : FeedRow()).value();
    }

    // Caches the column index per Feed.Column key, including -1 for an unknown feed or column, so
    // each key asks the feed once.
    int columnOf(const QString &feedName, const QString &column) {
        const QString key = feedName + QLatin1Char('.') + column;
        auto it = m_columns.constFind(key);
        if (it != m_columns.constEnd())
            return it.value();
        ReportFeed *feed = m_feeds.feed(feedName);
        const int index = feed ? feed->columnIndex(column) : -1;
        m_columns.insert(key, index);
        return index;
    }

    // The value a tag "Feed.Column" names in the feed's current row.
    const FeedValue *valueOf(const QString &tag) {
        // The tag splits at its first dot: "Tank.Name" gives feed Tank and column Name, "A.B.C"
        // gives feed A and column B.C; no dot or a leading dot gives no value.
        const qsizetype dot = tag.indexOf(QLatin1Char('.'));
        if (dot <= 0)
            return nullptr;
        const QString feedName = tag.left(dot);
        const int column = columnOf(feedName, tag.mid(dot + 1));
        const FeedRow *row = column < 0 ? nullptr : currentRow(feedName);
        // A column beyond the row's values, as with the empty row of a feed without rows, gives no
        // value.
        if (!row || column >= row->size())
            return nullptr;
        return &row->at(column);
    }

    bool hasValue(const QString &tag) {
        const FeedValue *value = valueOf(tag);
        // A value counts only when it is not Null and has text or a picture.
        return value && !value->Null && (!value->Text.isEmpty() || !value->Graphic.isEmpty());
    }

    QString tagText(const QString &tag) {
        const FeedValue *found = valueOf(tag);
        if (!found || found->Null)
            return {};
        const FeedValue &value = *found;
        // A picture wins over text when a value has both.
        if (!value.Graphic.isEmpty())
            return imageTag(value.Graphic);
        return escapedText(value.Text);
    }

    QString imageTag(const QByteArray &jpeg) {
        // Bytes that do not decode as a picture give an empty string, and no image is stored.
        const QImage image = QImage::fromData(jpeg);
        if (image.isNull())
            return {};
        // The index is the picture's position in m_images, which BuildReport registers under the
        // same report-image:N URL.
        const int index = static_cast<int>(m_images.size());
        m_images.append(image);
        // At most 320 by 240 pixels, proportions kept.
        const double scale = std::min({1.0, 320.0 / image.width(), 240.0 / image.height()});
        // Scale examples: 640 by 480 gives min(1, 0.5, 0.5) = 0.5, drawn 320 by 240; 1000 by 240
        // gives 0.32, drawn 320 by 77; 100 by 50 keeps scale 1.
        return QStringLiteral("<img src=\"%1:%2\" width=\"%3\" height=\"%4\">")
            .arg(ImageScheme)
            .arg(index)
            .arg(qRound(image.width() * scale))
            .arg(qRound(image.height() * scale));
    }

    ReportFeeds &m_feeds;
    // m_current is the row each feed shows inside its row blocks, m_single the first row of feeds
    // used outside one, m_columns the cached column indexes.
    QHash<QString, FeedRow> m_current;
    QHash<QString, FeedRow> m_single;
    QHash<QString, int> m_columns;
    QString m_out;
    QList<QImage> m_images;
};

// Document property recording whether the layout asked for landscape pages; ReportPageLayout reads
// it.
const char LandscapeProperty[] = "korvaneLandscape";

// The layout DPI of every report: pixel sizes in layouts mean 1/96 inch on
// paper as on screen.
constexpr double LayoutDpi = 96.0;

// One shared 1x1 image whose resolution is LayoutDpi: 96 / 0.0254 rounds to 3780 dots per metre,
// so documents and font metrics measured on it use 96 dpi whatever the screen or printer.
QPaintDevice &layoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(LayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// ---------------------------------------------------------------------------
// Line lists
//
// A long table is laid out as one paragraph per row with tab stops instead
// of a table of cells: the rich text engine lays out and paints plain
// paragraphs many times faster than table cells, which matters for lists of
// thousands of rows (twenty years of measurements). A layout marks such a
// table with <!--lines--> ... <!--endlines-->; its rows must be simple (one
// line of plain text per cell, no spans; a row of header cells is bold). The
// HTML form of the report keeps the real table.

const char LineListsProperty[] = "korvaneLineLists";
// Document property holding the expanded HTML before line lists are turned into paragraphs; the
// HTML export writes it.
const char HtmlProperty[] = "korvaneHtml";
// Text of the paragraph that marks a line list's place until its rows are inserted; BuildReport
// appends the list's index and a dot.
const QString LinesMarker = QStringLiteral("korvane-line-list-");
// Background of header rows; tabbedLines also uses it to recognise a header row, and PaintReport
// to fill the repeated header.
const QColor HeaderBackground(0xdd, 0xe4, 0xec);
const QColor StripeBackground(0xf2, 0xf4, 0xf7);
// Space in layout pixels between two columns of a line list.
constexpr double ColumnGap = 14;

struct LineCell {
    QString text;
    bool right = false;
};
struct LineRow {
    QList<LineCell> cells;
    bool header = false;
};

// Turns a cell's HTML into one line of plain text: breaks become spaces, tags go, common entities
// are decoded and tabs become spaces since tabs separate columns; &amp; is decoded last so
// "&amp;lt;" ends as "&lt;", not "<".
QString plainCellText(QString html) {
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.replace(lineBreak, QStringLiteral(" "));
    html.remove(tag);
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    html.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return html.trimmed();
}

QList<LineRow> parseLineRows(const QString &html) {
    // Rows and cells are found with non-greedy matches, which suits the simple rows line lists
    // allow.
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption |
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cell(QStringLiteral("<(td|th)([^>]*)>(.*?)</\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    // A cell is aligned right when its attributes hold align="right" or class="num".
    static const QRegularExpression right(QStringLiteral("align=\"right\"|class=\"num\""),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<LineRow> rows;
    auto r = row.globalMatch(html);
    while (r.hasNext()) {
        const QRegularExpressionMatch rm = r.next();
        LineRow line;
        auto c = cell.globalMatch(rm.captured(1));
        bool allHeader = true;
        while (c.hasNext()) {
            const QRegularExpressionMatch cm = c.next();
            const bool th = cm.captured(1).compare(QLatin1String("th"), Qt::CaseInsensitive) == 0;
            allHeader = allHeader && th;
            line.cells.append(
                {plainCellText(cm.captured(3)), right.match(cm.captured(2)).hasMatch()});
        }
        // A row is a header only when it has cells and every one is a th; a row mixing th and td
        // is a normal row.
        line.header = allHeader && !line.cells.isEmpty();
        rows.append(line);
    }
    return rows;
}

// Replaces the marker paragraph of a list by its rows; returns the block
// numbers of its header row (-1 without one) and of its last row.
QPoint insertLineRows(QTextDocument &document, QTextCursor &cursor, const QList<LineRow> &rows) {
    // columns is the largest cell count of any row; shorter rows leave later columns empty.
    int columns = 0;
    for (const LineRow &r : rows)
        columns = std::max(columns, int(r.cells.size()));
    QFont plain = document.defaultFont();
    std::vector<double> widths;
    std::vector<bool> right(static_cast<std::size_t>(columns), false);
    // The widest text of each column; a list wider than the page gets a
    // smaller font (down to 5.5 points) so that no column is cut off.
    auto measure = [&] {
        QFont bold = plain;
        bold.setBold(true);
        const QFontMetricsF plainMetrics(plain, &layoutDevice());
        const QFontMetricsF boldMetrics(bold, &layoutDevice());
        widths.assign(static_cast<std::size_t>(columns), 0);
        // Values repeat a lot in long lists: each text is measured once.
        QHash<QString, double> plainWidths;
        QHash<QString, double> boldWidths;
        for (const LineRow &r : rows)
            for (int c = 0; c < r.cells.size(); ++c) {
                const LineCell &cell = r.cells.at(c);
                // Header texts are measured bold and others plain, each kind with its own cache.
                QHash<QString, double> &known = r.header ? boldWidths : plainWidths;
                auto it = known.constFind(cell.text);
                if (it == known.constEnd())
                    it = known.insert(
                        cell.text,
                        (r.header ? boldMetrics : plainMetrics).horizontalAdvance(cell.text));
                widths[static_cast<std::size_t>(c)] =
                    std::max(widths[static_cast<std::size_t>(c)], it.value());
                // A column is right-aligned when any of its non-header cells asks for it.
                if (!r.header && cell.right)
                    right[static_cast<std::size_t>(c)] = true;
            }
        // total is 8 pixels of margin plus each column's width and the gap after it.
        double total = 8;
        for (double w : widths)
            total += w + ColumnGap;
        return total;
    };
    // The page's paint width in points converted to layout pixels: A4 portrait with 15 mm side
    // margins leaves 180 mm, about 510 points, about 680 pixels.
    const double available =
        ReportPageLayout(document).paintRect(QPageLayout::Point).width() * LayoutDpi / 72.0;
    // Shrinks the font in proportion and measures again until the list fits or 5.5 points is
    // reached; the extra 0.1 makes each step smaller. Example: 9 points, total 1000, available 680
    // gives 9 × 0.68 − 0.1 = 6.02 points.
    for (double total = measure(); total > available && plain.pointSizeF() > 5.5; total = measure())
        plain.setPointSizeF(std::max(5.5, plain.pointSizeF() * available / total - 0.1));
    QList<QTextOption::Tab> tabs;
    double x = 4;
    // Column 0 starts the line, so only later columns get a tab stop: a left tab at the column's
    // start, or a right tab at its right edge x + w; x starts at 4 and moves on by width plus gap.
    for (int c = 0; c < columns; ++c) {
        const double w = widths[static_cast<std::size_t>(c)];
        if (c > 0) {
            if (right[static_cast<std::size_t>(c)])
                tabs.append(QTextOption::Tab(x + w, QTextOption::RightTab));
            else
                tabs.append(QTextOption::Tab(x, QTextOption::LeftTab));
        }
        x += w + ColumnGap;
    }
    QTextBlockFormat base;
    base.setTabPositions(tabs);
    base.setLeftMargin(0);
    base.setTopMargin(0);
    base.setBottomMargin(0);
    // Rows keep their lines together and use 118 % line height with no margins, so each row is one
    // compact paragraph.
    base.setNonBreakableLines(true);
    base.setLineHeight(118, QTextBlockFormat::ProportionalHeight);

    // Selecting the block under the cursor takes the separator before it, so removing it leaves
    // the cursor at the end of the previous block, where insertBlock starts each row.
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    // The marker's paragraph is gone; the rows follow the block before it.
    QPoint numbers(-1, -1);
    // stripe counts only non-header rows: the second, fourth and so on get StripeBackground.
    int stripe = 0;
    for (const LineRow &r : rows) {
        QTextBlockFormat format = base;
        if (r.header)
            format.setBackground(HeaderBackground);
        else if (stripe++ % 2 == 1)
            format.setBackground(StripeBackground);
        QTextCharFormat chars;
        chars.setFont(plain);
        cursor.insertBlock(format, chars);
        // Only the first header row is recorded; y ends as the block number of the last row, and
        // with no rows both stay -1.
        if (r.header && numbers.x() < 0)
            numbers.setX(cursor.blockNumber());
        // One run of text per row; header rows are bold as a whole.
        QString text = QStringLiteral(" ");
        for (int c = 0; c < r.cells.size(); ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += r.cells.at(c).text;
        }
        if (r.header)
            chars.setFontWeight(QFont::Bold);
        cursor.insertText(text, chars);
        numbers.setY(cursor.blockNumber());
    }
    return numbers;
}

} // namespace

std::unique_ptr<QTextDocument> BuildReport(const ReportProject &project, const QString &name,
                                           TReportContext &context) {
    // A project without a layout of this name gives null.
    const std::optional<ReportLayout> layout = project.layout(name);
    if (!layout)
        return nullptr;
    ReportFeeds feeds(context);
    Expander expander(feeds);
    expander.expand(parseTemplate(layout->Template));

    auto document = std::make_unique<QTextDocument>();
    // The paint device is set before the HTML is loaded, so every measurement uses LayoutDpi.
    document->documentLayout()->setPaintDevice(&layoutDevice());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    font.setStyleHint(QFont::SansSerif);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    // Picture i of the expander is registered under report-image:i, the URL imageTag wrote into
    // the HTML.
    for (int i = 0; i < expander.images().size(); ++i)
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("%1:%2").arg(ImageScheme).arg(i)),
                              expander.images().at(i));
    const QString html = expander.html();
    // The full HTML, with real tables, is kept for the HTML export before line lists are replaced
    // below.
    document->setProperty(HtmlProperty, html);
    // Line lists become marker paragraphs, filled once the rest is laid out.
    static const QRegularExpression lines(
        QStringLiteral("<!--\\s*lines\\s*-->(.*?)<!--\\s*endlines\\s*-->"),
        QRegularExpression::DotMatchesEverythingOption);
    QString richHtml;
    QList<QList<LineRow>> lists;
    {
        qsizetype at = 0;
        auto it = lines.globalMatch(html);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            richHtml += html.mid(at, m.capturedStart() - at);
            // Each list becomes a paragraph such as "korvane-line-list-3."; the trailing dot keeps
            // the search for list 1 from matching the marker of list 10.
            richHtml += QStringLiteral("<p>%1%2.</p>").arg(LinesMarker).arg(lists.size());
            lists.append(parseLineRows(m.captured(1)));
            at = m.capturedEnd();
        }
        richHtml += html.mid(at);
    }
    static const QRegularExpression landscape(
        QStringLiteral("<meta\\s+name=\"orientation\"\\s+content=\"landscape\""),
        QRegularExpression::CaseInsensitiveOption);
    // The orientation meta tag is looked for in the expanded HTML; its presence switches
    // ReportPageLayout to landscape.
    document->setProperty(LandscapeProperty, landscape.match(html).hasMatch());
    document->setHtml(richHtml);
    QVariantList placed;
    // One edit for all rows: the layout follows once, at the end.
    QTextCursor edit(document.get());
    edit.beginEditBlock();
    for (int i = 0; i < lists.size(); ++i) {
        QTextCursor marker = document->find(LinesMarker + QString::number(i) + QLatin1Char('.'));
        // A marker not found in the laid-out document is skipped, and nothing is recorded for it.
        if (marker.isNull())
            continue;
        placed.append(insertLineRows(*document, marker, lists.at(i)));
    }
    edit.endEditBlock();
    // placed holds one QPoint per filled list, the block numbers of its header and last row, which
    // PaintReport reads to repeat headers.
    document->setProperty(LineListsProperty, placed);
    // A title set by the HTML itself is kept; otherwise the layout's title is used.
    if (document->metaInformation(QTextDocument::DocumentTitle).isEmpty())
        document->setMetaInformation(QTextDocument::DocumentTitle, layout->Title);
    return document;
}

ReportFormat ReportFormatOfFile(const QString &fileName) {
    // The suffix is compared in lower case: "Plan.PDF" is PDF, "x.htm" is HTML, a name without a
    // known suffix is Unknown.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ReportFormat::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return ReportFormat::Html;
    if (suffix == QLatin1String("odt"))
        return ReportFormat::Odt;
    if (suffix == QLatin1String("txt"))
        return ReportFormat::Text;
    return ReportFormat::Unknown;
}

QPageLayout ReportPageLayout(const QTextDocument &document) {
    // Documents without the landscape property read false and so get portrait pages.
    const bool wide = document.property(LandscapeProperty).toBool();
    return QPageLayout(QPageSize(QPageSize::A4),
                       wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
}

void PaintReport(QTextDocument &document, QPagedPaintDevice &device) {
    constexpr double HeaderHeight = 30;
    constexpr double FooterHeight = 26;
    // scale maps layout pixels to device pixels: at the PDF writer's 300 dpi it is 300 / 96 =
    // 3.125.
    const double scale = device.logicalDpiX() / LayoutDpi;
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // width and the heights below are in layout pixels; the painter is scaled by scale before
    // drawing.
    const double width = paintRect.width() / scale;

    // A line list that goes on over a page break gets its header row again
    // at the top of the next page, in a strip kept free on every page.
    struct ListBlocks {
        QTextBlock header;
        QTextBlock last;
    };
    std::vector<ListBlocks> lists;
    double listHeader = 0;
    // The layout is measured at LayoutDpi, so pagination matches the widths the line lists were
    // built for.
    document.documentLayout()->setPaintDevice(&layoutDevice());
    for (const QVariant &v : document.property(LineListsProperty).toList()) {
        const QPoint numbers = v.toPoint();
        const QTextBlock header = document.findBlockByNumber(numbers.x());
        const QTextBlock last = document.findBlockByNumber(numbers.y());
        // Lists recorded with -1, or with block numbers the document does not have, are left out.
        if (header.isValid() && last.isValid())
            lists.push_back({header, last});
    }
    if (!lists.empty()) {
        // The header rows' height before pagination (one line each).
        document.setPageSize(QSizeF(width, -1));
        for (const ListBlocks &l : lists)
            listHeader = std::max(listHeader,
                                  document.documentLayout()->blockBoundingRect(l.header).height());
    }
    // The body starts below the title strip and the strip reserved for a repeated list header;
    // that strip is kept on every page, the first included.
    const double bodyTop = HeaderHeight + listHeader;
    const double bodyHeight = paintRect.height() / scale - bodyTop - FooterHeight;
    document.setPageSize(QSizeF(width, bodyHeight));
    // pageCount follows the body height just set; at least one page is painted even for an empty
    // document.
    const int pages = std::max(1, document.pageCount());
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    const QString printed =
        CoreText::tr("Ausdruck vom %1").arg(DateText(dateOf(currentDayNumber())));
    QAbstractTextDocumentLayout *layout = document.documentLayout();

    QPainter painter(&device);
    // The painter draws in layout pixels (1/96 inch): font sizes in pixels.
    QFont small = document.defaultFont();
    small.setPixelSize(11);
    QFont bold = document.defaultFont();
    bold.setPixelSize(13);
    bold.setBold(true);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        // Page n shows the layout's stretch from n × bodyHeight to (n + 1) × bodyHeight.
        const double pageTop = page * bodyHeight;
        painter.save();
        painter.scale(scale, scale);
        painter.setPen(Qt::black);
        painter.setFont(bold);
        // Title on the left and print date on the right, both at the bottom of a 22-pixel strip,
        // with a rule at 25 pixels.
        const QRectF header(0, 0, width, HeaderHeight - 8);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, title);
        painter.setFont(small);
        painter.drawText(header, Qt::AlignRight | Qt::AlignBottom, printed);
        painter.drawLine(QPointF(0, HeaderHeight - 5), QPointF(width, HeaderHeight - 5));

        for (const ListBlocks &l : lists) {
            const QRectF head = layout->blockBoundingRect(l.header);
            const QRectF last = layout->blockBoundingRect(l.last);
            // A list's header is repeated on this page only when the header row ended on an
            // earlier page and the list's last row ends below this page's top; only the first such
            // list is drawn, hence the break.
            if (head.bottom() > pageTop + 0.5 || last.bottom() <= pageTop + 0.5)
                continue;
            painter.fillRect(QRectF(0, HeaderHeight, head.width(), head.height()),
                             HeaderBackground);
            painter.save();
            // Moves the header row from its place in the document to the top of the reserved
            // strip.
            painter.translate(0, HeaderHeight - head.top());
            l.header.layout()->draw(&painter, QPointF(0, 0));
            painter.restore();
            break;
        }

        painter.save();
        // The body is shifted up by pageTop and down by bodyTop, and clipped to this page's
        // stretch so text of neighbouring pages is not painted.
        painter.translate(0, bodyTop - pageTop);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, pageTop, width, bodyHeight);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        layout->draw(&painter, context);
        painter.restore();

        // The footer rule and the page number "Seite n von m" sit just under the body.
        const double footerTop = bodyTop + bodyHeight;
        painter.setFont(small);
        painter.drawLine(QPointF(0, footerTop + 4), QPointF(width, footerTop + 4));
        painter.drawText(QRectF(0, footerTop + 6, width, FooterHeight - 6),
                         Qt::AlignHCenter | Qt::AlignTop,
                         CoreText::tr("Seite %1 von %2").arg(page + 1).arg(pages));
        painter.restore();
    }
}

// ---------------------------------------------------------------------------
// Plain text

namespace {

// Removes object replacement characters, which stand for pictures in the text, turns non-breaking
// spaces and tabs into spaces and drops trailing spaces.
QString cleanLine(QString text) {
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QChar::Tabulation, QLatin1Char(' '));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Splits a block at its line and paragraph separators into cleaned lines.
QStringList blockLines(const QTextBlock &block) {
    QString text = block.text();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = cleanLine(line);
    return lines;
}

void frameLines(QTextFrame *frame, QStringList &out);

// Collects a cell's text, nested frames and tables included, drops trailing empty lines and trims
// every line.
QStringList cellLines(const QTextTableCell &cell) {
    QStringList lines;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame())
            frameLines(child, lines);
        else if (it.currentBlock().isValid())
            lines << blockLines(it.currentBlock());
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

// Lays a table out as text columns: each is as wide as the longest line of its single-column
// cells, columns are separated by two spaces, and right-aligned cells are padded on the left.
void tableLines(QTextTable *table, QStringList &out) {
    const int rows = table->rows();
    const int cols = table->columns();
    struct Cell {
        QStringList lines;
        bool right = false;
        bool first = false; // the cell starts in this row and column
        int span = 1;
    };
    std::vector<std::vector<Cell>> grid(static_cast<std::size_t>(rows),
                                        std::vector<Cell>(static_cast<std::size_t>(cols)));
    std::vector<int> widths(static_cast<std::size_t>(cols), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            Cell &g = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Positions covered by another cell's span stay marked as not first and print as blank
            // space.
            if (cell.row() != r || cell.column() != c)
                continue;
            g.first = true;
            g.span = cell.columnSpan();
            g.lines = cellLines(cell);
            g.right = cell.firstCursorPosition().blockFormat().alignment() & Qt::AlignRight;
            // Spanning cells do not widen columns; they get the widths of the columns they cover.
            if (g.span == 1)
                for (const QString &line : g.lines)
                    widths[static_cast<std::size_t>(c)] =
                        std::max(widths[static_cast<std::size_t>(c)], int(line.size()));
        }
    const int headerRows = table->format().headerRowCount();
    for (int r = 0; r < rows; ++r) {
        // A row is as high as its cell with the most lines, at least one line.
        int height = 1;
        for (const Cell &g : grid[static_cast<std::size_t>(r)])
            if (g.first)
                height = std::max(height, int(g.lines.size()));
        for (int l = 0; l < height; ++l) {
            QString line;
            for (int c = 0; c < cols;) {
                const Cell &g = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                int width = 0;
                const int span = g.first ? g.span : 1;
                // A spanning cell's width is its columns' widths plus 2 for each gap it covers:
                // widths 5 and 7 give 5 + 2 + 7 = 14.
                for (int s = 0; s < span && c + s < cols; ++s)
                    width += widths[static_cast<std::size_t>(c + s)] + (s > 0 ? 2 : 0);
                const QString text = g.first && l < g.lines.size() ? g.lines.at(l) : QString();
                if (c > 0)
                    line += QStringLiteral("  ");
                line += g.right ? text.rightJustified(width) : text.leftJustified(width);
                c += span;
            }
            out << cleanLine(line);
        }
        // A rule of dashes as wide as all columns and gaps follows the last header row, none
        // without header rows: widths 5, 7 and 3 give 15 + 4 = 19 dashes.
        if (r + 1 == headerRows) {
            int total = 0;
            for (int w : widths)
                total += w;
            out << QString(total + 2 * (cols - 1), QLatin1Char('-'));
        }
    }
}

// Rows of a line list (paragraphs with tab stops) as columns padded to
// their widest text; columns at a right tab stop are aligned right.
void tabbedLines(const std::vector<QTextBlock> &blocks, QStringList &out) {
    std::vector<QStringList> rows;
    std::vector<int> widths;
    std::vector<bool> right;
    for (const QTextBlock &b : blocks) {
        // Cells are split at tabs and trimmed, which drops the leading space insertLineRows puts
        // before each row.
        QStringList cells = b.text().split(QLatin1Char('\t'));
        for (QString &cell : cells)
            cell = cleanLine(cell).trimmed();
        const QList<QTextOption::Tab> tabs = b.blockFormat().tabPositions();
        for (int c = 0; c < cells.size(); ++c) {
            if (std::size_t(c) >= widths.size()) {
                widths.push_back(0);
                // Cell c follows tab stop c − 1, so a column is right-aligned when that stop is a
                // right tab; column 0 is left. The alignment comes from the first row that has the
                // column.
                right.push_back(c > 0 && c - 1 < tabs.size() &&
                                tabs.at(c - 1).type == QTextOption::RightTab);
            }
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], int(cells.at(c).size()));
        }
        rows.push_back(cells);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QString line;
        for (int c = 0; c < rows[r].size(); ++c) {
            if (c > 0)
                line += QStringLiteral("  ");
            const QString &text = rows[r].at(c);
            line += right[std::size_t(c)] ? text.rightJustified(widths[std::size_t(c)])
                                          : text.leftJustified(widths[std::size_t(c)]);
        }
        out << cleanLine(line);
        // A rule follows the first row when its background is HeaderBackground, as a line list's
        // header row has.
        if (r == 0 && blocks.front().blockFormat().background().style() != Qt::NoBrush &&
            blocks.front().blockFormat().background().color() == HeaderBackground) {
            int total = 0;
            for (int w : widths)
                total += w;
            out << QString(total + 2 * (int(widths.size()) - 1), QLatin1Char('-'));
        }
    }
}

void frameLines(QTextFrame *frame, QStringList &out) {
    std::vector<QTextBlock> tabbed;
    // Consecutive blocks with tab stops are gathered and written together by tabbedLines so their
    // columns share widths; any other block or frame ends the run first.
    auto flush = [&] {
        if (!tabbed.empty())
            tabbedLines(tabbed, out);
        tabbed.clear();
    };
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            flush();
            // Tables get their column layout; other frames are walked like the root.
            if (auto *table = qobject_cast<QTextTable *>(child))
                tableLines(table, out);
            else
                frameLines(child, out);
        } else if (it.currentBlock().isValid()) {
            const QTextBlock block = it.currentBlock();
            if (!block.blockFormat().tabPositions().isEmpty()) {
                tabbed.push_back(block);
                continue;
            }
            flush();
            out << blockLines(block);
        }
    }
    flush();
}

} // namespace

QString ReportPlainText(const QTextDocument &document) {
    QStringList lines;
    frameLines(document.rootFrame(), lines);
    // No runs of empty lines, none at the start or the end.
    QStringList kept;
    for (const QString &line : lines) {
        // An empty line is kept only after a non-empty one, so runs shrink to one and none lead;
        // trailing ones are removed below.
        if (line.isEmpty() && (kept.isEmpty() || kept.last().isEmpty()))
            continue;
        kept << line;
    }
    while (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    // The text ends with one newline; an empty document gives a single newline.
    return kept.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// ---------------------------------------------------------------------------
// Files

namespace {

// The document's HTML with its pictures written into the page.
QString selfContainedHtml(const QTextDocument &document) {
    QString html = document.property(HtmlProperty).toString();
    // Documents without the stored HTML fall back to Qt's own HTML of the document.
    if (html.isEmpty())
        html = document.toHtml();
    // Each report-image:N source is replaced by its picture from the document's resources, encoded
    // as PNG in a data URL, so the HTML file needs no separate picture files.
    static const QRegularExpression source(QStringLiteral("src=\"%1:(\\d+)\"").arg(ImageScheme));
    QString out;
    qsizetype at = 0;
    auto it = source.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(at, m.capturedStart() - at);
        const QUrl url(QStringLiteral("%1:%2").arg(ImageScheme, m.captured(1)));
        const QImage image = document.resource(QTextDocument::ImageResource, url).value<QImage>();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        out += QStringLiteral("src=\"data:image/png;base64,%1\"")
                   .arg(QString::fromLatin1(png.toBase64()));
        at = m.capturedEnd();
    }
    out += html.mid(at);
    return out;
}

void writeDocument(QTextDocument &document, ReportFormat format, QIODevice &device) {
    switch (format) {
    case ReportFormat::Pdf: {
        QPdfWriter pdf(&device);
        // 300 dpi gives PaintReport a scale of 3.125 from layout pixels.
        pdf.setResolution(300);
        pdf.setPageLayout(ReportPageLayout(document));
        pdf.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("Korvane 4"));
        PaintReport(document, pdf);
        break;
    }
    case ReportFormat::Html:
        device.write(selfContainedHtml(document).toUtf8());
        break;
    case ReportFormat::Odt: {
        QTextDocumentWriter writer(&device, "odf");
        if (!writer.write(&document))
            throw std::runtime_error(
                device.errorString().isEmpty() ? "ODF" : device.errorString().toStdString());
        break;
    }
    case ReportFormat::Text:
        device.write(ReportPlainText(document).toUtf8());
        break;
    case ReportFormat::Unknown:
        // Unknown formats write nothing; WriteReport rejects them before a file is opened.
        break;
    }
}

} // namespace

ReportWriteResult WriteReport(QTextDocument &document, const QString &fileName) {
    const ReportFormat format = ReportFormatOfFile(fileName);
    // Unknown suffixes are rejected with a warning before any file is touched.
    if (format == ReportFormat::Unknown) {
        userDialogs().warn(
            CoreText::tr("Unbekanntes Ausgabeformat: \"%1\" (PDF, HTML, ODT oder TXT)")
                .arg(fileName));
        return ReportWriteResult::UnknownFormat;
    }
    // WriteFileCarefully hands writeDocument a device; its outcome decides between Written and
    // Failed with a warning naming the file and the error.
    const WriteOutcome outcome = WriteFileCarefully(
        fileName, [&](QIODevice &device) { writeDocument(document, format, device); });
    if (outcome.written())
        return ReportWriteResult::Written;
    userDialogs().warn(CoreText::tr("Die Datei \"%1\" kann nicht geschrieben werden:\r\n%2")
                           .arg(fileName, outcome.error));
    return ReportWriteResult::Failed;
}

} // namespace korvane
