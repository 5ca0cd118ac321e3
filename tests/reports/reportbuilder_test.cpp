// Building reports from layouts and writing them as files.
#include "reports/reportfixture.h"

#include "reports/planview.h"
#include "reports/reportbuilder.h"
#include "reports/reportproject.h"
#include "schedule/schedule.h"
#include "support/failingdevice.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

namespace korvane::test {
namespace {

// projectOf wraps one layout in a minimal project document under the given report name. The layout
// sits in CDATA, so its HTML is taken as text and not parsed as XML. A failed parse records a test
// failure and returns an empty project, so the calling test still runs.
ReportProject projectOf(const QString &name, const QString &layout) {
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<reportproject language=\"de\"><report name=\"%1\">"
                                       "<![CDATA[%2]]></report></reportproject>")
                            .arg(name, layout);
    const std::optional<ReportProject> project = ReportProject::FromText(xml);
    EXPECT_TRUE(project.has_value());
    return project.value_or(ReportProject());
}

// Joins the compile-time source path with the reports folder and the language code, then loads the
// project folder found there. The result is empty when loading fails.
std::optional<ReportProject> sourceProject(const char *language) {
    return ReportProject::FromSourceFolder(QStringLiteral(KORVANE_SOURCE_INSTALLATION "/reports/") +
                                           QLatin1String(language));
}

class Reports : public ReportTest {
protected:
    // Fixture data: multi-line notes whose '<' and '&' must reach the report as plain characters,
    // three events on 1 to 3 March 2025 with values in slots 0 and 1, and one user event on the
    // second event. It also sets an event period covering all of 2025 and selects measurements 0
    // and 1.
    Reports() {
        tank.Notes = QStringLiteral("Erste Zeile\nzweite <Zeile> & mehr");
        for (int i = 0; i < 3; ++i) {
            TEventItem &e = addEvent(day(2025, 3, 1 + i), QStringLiteral("Notiz %1").arg(i));
            // Dividing by 10.0L keeps the division in floating point, so the three events get 7.0,
            // 7.1 and 7.2.
            e.Values[0] = 7 + i / 10.0L;
            e.Values[1] = 25;
        }
        // Index 1 is the event of 2 March, so this user event prints under "Notiz 1".
        tank.Eventdata.Items(1).UserEvents.Add().Caption = QStringLiteral("Wasserwechsel");
        context.EventPeriodStart = day(2025, 1, 1);
        context.EventPeriodEnd = day(2026, 1, 1);
        context.SelectMeasurements({0, 1});
    }

    QString plain(const ReportProject &project, const QString &name) {
        // Builds the named report and returns its plain text. On a null document it records the
        // report name as a failure and returns an empty string.
        auto document = BuildReport(project, name, context);
        EXPECT_NE(document, nullptr) << name.toStdString();
        return document ? ReportPlainText(*document) : QString();
    }
};

TEST_F(Reports, LayoutRowBlocksConditionsAndEscaping) {
    // The layout tries each template construct in turn. The notes tag prints its text unescaped,
    // with the newline kept. The ifrows block disappears because the tank has no filters. The
    // nested rows blocks print each event's user events under it. Only MW2's ifvalue block shows,
    // since exactly two measurements are selected. The tags of an unknown feed or column print
    // nothing.
    const ReportProject project = projectOf(
        "LIST", "<html><head><title>Liste</title></head><body>"
                "<p>Notizen: <#NotesCXN.Notes></p>"
                "<!--ifrows TankFILTERCXN--><p>Filter vorhanden</p><!--end-->"
                "<table><thead><tr><th>Datum</th><th>Was</th></tr></thead>"
                "<!--rows TankEventCXN--><tr><td><#TankEventCXN.Name></td>"
                "<td><#TankEventCXN.Comment></td></tr>"
                "<!--rows TankEventDetailCXN--><tr><td></td>"
                "<td>- <#TankEventDetailCXN.Caption></td></tr><!--end--><!--end--></table>"
                "<!--ifvalue TankMeasureCXN.MW2--><p>zweiter Wert</p><!--end-->"
                "<!--ifvalue TankMeasureCXN.MW3--><p>dritter Wert</p><!--end-->"
                "<p><#NoFeed.X> <#NotesCXN.NoColumn></p></body></html>");
    // The lower-case name "list" still finds the report "LIST", so report names are matched
    // without regard to case.
    auto document = BuildReport(project, QStringLiteral("list"), context);
    ASSERT_NE(document, nullptr);
    // The document title is taken from the layout's title element.
    EXPECT_EQ(document->metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Liste"));
    EXPECT_EQ(ReportPlainText(*document).toStdString(), std::string("Notizen: Erste Zeile\n"
                                                                    "zweite <Zeile> & mehr\n"
                                                                    "Datum     Was\n"
                                                                    "-------------------------\n"
                                                                    "Ereignis  Notiz 0\n"
                                                                    "Ereignis  Notiz 1\n"
                                                                    "          - Wasserwechsel\n"
                                                                    "Ereignis  Notiz 2\n"
                                                                    "\n"
                                                                    "zweiter Wert\n"));
    // A name the project does not contain gives a null document, not an empty one.
    EXPECT_EQ(BuildReport(project, QStringLiteral("OTHER"), context), nullptr);
}

TEST_F(Reports, LineListsKeepColumnsAligned) {
    // Between lines and endlines the table comes out as fixed-width text columns. The header cells
    // take the measurement captions from TankMeasureCXN, and the detail rows take the values in
    // the same column order.
    const ReportProject project = projectOf(
        "M", "<html><body><!--lines--><table><thead><tr><th>Datum</th>"
             "<th class=\"num\"><#TankMeasureCXN.MW1></th><th class=\"num\"><#TankMeasureCXN.MW2>"
             "</th></tr></thead><!--rows TankMeasureDetailCXN--><tr>"
             "<td><#TankMeasureDetailCXN.Date></td>"
             "<td align=\"right\"><#TankMeasureDetailCXN.MW1></td>"
             "<td align=\"right\"><#TankMeasureDetailCXN.MW2></td></tr><!--end-->"
             "</table><!--endlines--></body></html>");
    // Event 2 (3 March) gets 101.5 in slot 1, which prints as 101,500 and widens the column; the
    // 25,000 above it is right-aligned under it. Slot 0 of event 0 is set to NotMeasured and
    // prints as a blank cell.
    tank.Eventdata.Items(2).Values[1] = 101.5L;
    tank.Eventdata.Items(0).Values[0] = NotMeasured;
    EXPECT_EQ(plain(project, QStringLiteral("M")).toStdString(),
              std::string("Datum       pH []  Temp [°C]\n"
                          "----------------------------\n"
                          "01.03.2025            25,000\n"
                          "02.03.2025  7,100     25,000\n"
                          "03.03.2025  7,200    101,500\n"));
}

TEST_F(Reports, EveryNamedLayoutInEveryLanguage) {
    // A species, a cost period from 0 to 1e6 and one evaluation row give the species, cost and
    // evaluation layouts data to fill.
    TFPIItem &fish = tank.Fishdata.Add();
    fish.LatName = QStringLiteral("Betta splendens");
    context.Species = &fish;
    context.CostPeriodStart = 0;
    context.CostPeriodEnd = 1e6;
    const QList<IncExpReportRow> rows{{QStringLiteral("Futter"), {"1,00 €", "2,00 €"}}};
    context.IncExpRows = &rows;
    // For each language and each standard report name, the layout must exist and have a title.
    // Each tag must name a feed listed for that report and a column of that feed. The built
    // document must keep no unresolved "<#" tag. The plan report is built through BuildPlanReport
    // with its own view and date, the others through BuildReport.
    for (const char *language : {"de", "en", "it"}) {
        const std::optional<ReportProject> project = sourceProject(language);
        ASSERT_TRUE(project.has_value()) << language;
        for (const QString &name : StandardReportNames()) {
            const std::optional<ReportLayout> layout = project->layout(name);
            ASSERT_TRUE(layout.has_value()) << language << ' ' << name.toStdString();
            EXPECT_FALSE(layout->Title.isEmpty());
            // Every tag of the layout names a column of a feed the report reads.
            static const QRegularExpression tag(QStringLiteral("<#([A-Za-z]+)\\.([A-Za-z0-9]+)>"));
            auto it = tag.globalMatch(layout->Template);
            while (it.hasNext()) {
                const auto m = it.next();
                EXPECT_TRUE(FeedsOfReport(name).contains(m.captured(1)))
                    << language << ' ' << name.toStdString() << ' ' << m.captured(0).toStdString();
                ReportFeed *f = feeds.feed(m.captured(1));
                EXPECT_TRUE(f && f->columnIndex(m.captured(2)) >= 0) << m.captured(0).toStdString();
            }
            TSchedule view;
            auto document = name == QLatin1String("SCHEDULEDE")
                                ? BuildPlanReport(*project, context, view, day(2026, 12, 15))
                                : BuildReport(*project, name, context);
            ASSERT_NE(document, nullptr);
            EXPECT_FALSE(ReportPlainText(*document).contains(QLatin1String("<#")));
        }
    }
    // After BuildPlanReport returns, context.PlanView is null again, so no pointer to the loop's
    // local view remains in the context.
    EXPECT_EQ(context.PlanView, nullptr);
    const std::optional<ReportProject> german = sourceProject("de");
    const QString measurements = plain(*german, QStringLiteral("MEASUREDE"));
    EXPECT_TRUE(measurements.startsWith(QStringLiteral("Messwerte: Wohnzimmer\nDatum")))
        << measurements.toStdString();
    EXPECT_TRUE(
        plain(*german, QStringLiteral("TANKDE")).contains(QStringLiteral("Sollwasserwerte")));
    TSchedule view;
    const QString plan =
        ReportPlainText(*BuildPlanReport(*german, context, view, day(2026, 12, 15)));
    // The view is empty, so each of the 30 plan days prints the no-appointments line once. The
    // first day is the date passed in, 15.12.2026.
    EXPECT_EQ(plan.count(QStringLiteral("Keine Termine gefunden")), 30);
    EXPECT_TRUE(plan.contains(QStringLiteral("Dienstag - 15.12.2026")));
}

TEST_F(Reports, ProjectFiles) {
    TempInstallation installation;
    // FileName joins the folder with reports/kvn4, the language code and .rav. Index 2 gives the
    // Italian file.
    EXPECT_EQ(ReportProject::FileName(installation.folder(), 2),
              installation.folder() + QStringLiteral("reports/kvn4it.rav"));
    // The test installation holds the built projects; this one starts without.
    QFile::remove(installation.path("reports/kvn4de.rav"));
    // A missing file gives no project.
    EXPECT_FALSE(ReportProject::Load(installation.path("reports/kvn4de.rav")).has_value());
    installation.writeFile("reports/kvn4de.rav", "<other/>");
    // Well-formed XML whose root is not reportproject also gives no project.
    EXPECT_FALSE(ReportProject::Load(installation.path("reports/kvn4de.rav")).has_value());
    installation.writeFile("reports/kvn4de.rav",
                           "<?xml version=\"1.0\"?><reportproject language=\"de\">"
                           "<report name=\"A\"><![CDATA[<title>Erster</title>]]></report>"
                           "<report name=\"B\"><![CDATA[<p>x</p>]]></report></reportproject>");
    const auto project = ReportProject::Load(installation.path("reports/kvn4de.rav"));
    ASSERT_TRUE(project.has_value());
    // names() keeps the order of the reports in the file, layout("a") finds report "A" regardless
    // of case, and the title comes from the layout's title element.
    EXPECT_EQ(project->names(), (QStringList{"A", "B"}));
    EXPECT_EQ(project->layout(QStringLiteral("a"))->Title, QStringLiteral("Erster"));
    EXPECT_EQ(project->language(), QStringLiteral("de"));
}

TEST_F(Reports, WritesEveryFormat) {
    // There are 400 daily events from 1 April 2025, each with slot 0 set to 7, so the event report
    // must run to several PDF pages.
    for (int i = 0; i < 400; ++i)
        addEvent(day(2025, 4, 1) + i, QStringLiteral("Eintrag %1").arg(i)).Values[0] = 7;
    // A 40x30 JPEG encoded in memory gives the tank sheet a picture to embed.
    tank.Imagelist.Add().Jpeg = [] {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return bytes;
    }();
    const std::optional<ReportProject> project = sourceProject("de");
    QTemporaryDir dir;
    // FakeUserDialogs records the text of each message shown while it exists, so the test can
    // count the messages that writing produced.
    FakeUserDialogs dialogs;
    auto events = BuildReport(*project, QStringLiteral("EVENTDE"), context);
    auto measurements = BuildReport(*project, QStringLiteral("MEASUREDE"), context);
    auto sheet = BuildReport(*project, QStringLiteral("TANKDE"), context);

    const QString pdf = dir.filePath(QStringLiteral("e.pdf"));
    // The output format follows the file extension.
    ASSERT_EQ(WriteReport(*events, pdf), ReportWriteResult::Written);
    const QByteArray pdfBytes = fileBytes(pdf);
    EXPECT_TRUE(pdfBytes.startsWith("%PDF"));
    // Each "/Type /Page" entry is one PDF page object, so a count above five shows that the long
    // event list was split over pages.
    EXPECT_GT(pdfBytes.count("/Type /Page\n"), 5);
    // The upper-case ".PDF" extension is still recognised as PDF.
    ASSERT_EQ(WriteReport(*measurements, dir.filePath(QStringLiteral("m.PDF"))),
              ReportWriteResult::Written);
    EXPECT_GT(fileBytes(dir.filePath(QStringLiteral("m.PDF"))).count("/Type /Page\n"), 1);

    ASSERT_EQ(WriteReport(*sheet, dir.filePath(QStringLiteral("t.html"))),
              ReportWriteResult::Written);
    const QString html = QString::fromUtf8(fileBytes(dir.filePath(QStringLiteral("t.html"))));
    EXPECT_TRUE(html.contains(QStringLiteral("Aquarium Wohnzimmer")));
    // The stored JPEG appears in the HTML as a PNG data URI, so the file needs no separate image
    // file.
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"data:image/png;base64,")));
    // ".htm" is written as HTML like ".html"; the number cells keep align="right" and three
    // decimals, so 7 prints as 7,000.
    ASSERT_EQ(WriteReport(*measurements, dir.filePath(QStringLiteral("m.htm"))),
              ReportWriteResult::Written);
    EXPECT_TRUE(fileBytes(dir.filePath(QStringLiteral("m.htm")))
                    .contains("<td align=\"right\">7,000</td>"));

    ASSERT_EQ(WriteReport(*sheet, dir.filePath(QStringLiteral("t.odt"))),
              ReportWriteResult::Written);
    const QByteArray odt = fileBytes(dir.filePath(QStringLiteral("t.odt")));
    // ODT output is a zip package, recognised by the "PK" signature and a content.xml entry.
    EXPECT_TRUE(odt.startsWith("PK"));
    EXPECT_TRUE(odt.contains("content.xml"));

    ASSERT_EQ(WriteReport(*sheet, dir.filePath(QStringLiteral("t.txt"))),
              ReportWriteResult::Written);
    // The text file holds exactly what ReportPlainText gives for the same document.
    EXPECT_EQ(QString::fromUtf8(fileBytes(dir.filePath(QStringLiteral("t.txt")))),
              ReportPlainText(*sheet));
    // No write so far has shown a message.
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // An unknown extension writes no file, returns UnknownFormat and shows exactly one message.
    EXPECT_EQ(WriteReport(*sheet, dir.filePath(QStringLiteral("t.doc"))),
              ReportWriteResult::UnknownFormat);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("t.doc"))));
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_F(Reports, AFileThatCannotBeWrittenIsReportedAndKeptAsItWas) {
    auto document = BuildReport(*sourceProject("de"), QStringLiteral("TANKDE"), context);
    ASSERT_NE(document, nullptr);
    // The test runs once for each writable format, each time against a file that already holds old
    // content.
    for (const char *name : {"alt.pdf", "alt.html", "alt.odt", "alt.txt"}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QString::fromLatin1(name));
        writeFileBytes(file, "alter Inhalt");
        FakeUserDialogs dialogs;
        {
            // Writes to this path fail through the stub; the test then expects the failing device
            // to have been used once.
            FailingWrites failing(file, 100);
            EXPECT_EQ(WriteReport(*document, file), ReportWriteResult::Failed) << name;
            EXPECT_EQ(failing.count(), 1);
        }
        // The old content must survive the failed write unchanged.
        EXPECT_EQ(fileBytes(file), QByteArray("alter Inhalt"));
        // Hidden files are listed too, so a leftover temporary file from the failed write would
        // make this check fail.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(name)});
        ASSERT_EQ(dialogs.texts().size(), 1);
        // The message gives the path and the device's full-disk error text, joined by CRLF.
        EXPECT_EQ(dialogs.texts().first().toStdString(),
                  QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden:\r\n"
                                 "Fehler beim Schreiben: %2")
                      .arg(file, FailingDevice::fullDiskText())
                      .toStdString());
    }
}

} // namespace
} // namespace korvane::test
