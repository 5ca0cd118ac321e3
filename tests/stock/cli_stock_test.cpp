#include "common/daynumber.h"
#include "document/documenttesting.h"
#include "document/speciesgroup.h"
#include "species/fishdb.h"
#include "species/plantdb.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// korvane4-cli stock, run as a program on aquarium files of a temporary
// installation with a small fish and plant database.
class CliStock : public DocumentTest {
protected:
    CliStock() {
        TSettings settings;
        for (auto &definition : settings.MSettings)
            definition.kind = -1;
        settings.MSettings[0] = {0, "pH", "pH", "", 6.0L, 7.5L, 0};
        settings.CheckPH = true;
        settings.NameSettings = 0;
        settings.ESettings->Clear();
        for (int kind = 0; kind <= LastStandardEventKind; ++kind) {
            TUsereventItem &k = settings.ESettings->Add();
            k.EventIndex = kind;
            k.Caption = QStringLiteral("Art %1").arg(kind);
        }
        settings.CostAccounts->Clear();
        for (int account = 0; account < 3; ++account)
            settings.CostAccounts->Add().AccountIndex = account;
        EXPECT_EQ(settings.SaveToFile(installation.path("data/korvane.cfg")), SaveResult::Saved);
        EXPECT_EQ(AppSettings().LoadFromFile(installation.path("data/korvane.cfg")),
                  LoadResult::Loaded);

        TFishDB fish;
        const std::pair<const char *, const char *> names[] = {
            {"Paracheirodon innesi", "Neonsalmler"},
            {"Hyphessobrycon sp.", "Salmler"},
            {"Hemigrammus sp.", "Salmler"},
        };
        for (const auto &[lat, com] : names) {
            TFishDBitem &record = fish.Add();
            record.LatName = QString::fromUtf8(lat);
            record.ComName = QString::fromUtf8(com);
            record.pHMin = 5.0f;
            record.pHMax = 7.0f;
        }
        EXPECT_TRUE(fish.Save(installation.path("data/fishdb_ge.kvd")).ok());
        TPlantDB plants;
        TPlantDBitem &plant = plants.Add();
        plant.LatName = QStringLiteral("Cabomba caroliniana");
        plant.ComName = QStringLiteral("Haarnixe");
        EXPECT_TRUE(plants.Save(installation.path("data/plantdb_ge.kvd")).ok());
    }

    int run(const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        EXPECT_TRUE(cli.waitForFinished(60000)) << cli.errorString().toStdString();
        output = QString::fromUtf8(cli.readAllStandardOutput());
        errors = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }

    static std::unique_ptr<TTank> load(const QString &file) {
        auto tank = std::make_unique<TTank>();
        EXPECT_EQ(tank->LoadFromFile(file), LoadResult::Loaded);
        return tank;
    }

    static const TUsereventItem &lastUserEvent(const TTank &t) {
        const TEventItem &event = t.Eventdata.Items(t.Eventdata.Count() - 1);
        return event.UserEvents.Items(event.UserEvents.Count() - 1);
    }
    static DayNumber day(int y, int m, int d) { return toDayNumber(QDate(y, m, d)); }

    QString output;
    QString errors;
};

TEST_F(CliStock, AddBuyRemoveAndMove) {
    const QString a = installation.path("a.kvn");
    const QString b = installation.path("b.kvn");
    ASSERT_EQ(run({"new", "Becken A", a}), 0) << errors.toStdString();
    ASSERT_EQ(run({"new", "Becken B", b}), 0) << errors.toStdString();
    {
        // Tank A measured pH 8: the neon tetra's range does not fit.
        const auto tankLoaded = load(a);
        TTank &tank = *tankLoaded;
        TEventItem &measured = tank.Eventdata.Add();
        measured.Date = day(2026, 3, 1);
        measured.Values[0] = 8.0L;
        ASSERT_EQ(tank.SaveToFile(a), SaveResult::Saved);
    }

    ASSERT_EQ(run({"--today", "2026-03-10", "stock", "add", a, "fish", "neonsalmler"}), 0)
        << errors.toStdString();
    EXPECT_TRUE(errors.contains("Soll dieses Tier dennoch in dieses Aquarium gesetzt werden?"))
        << errors.toStdString();
    ASSERT_EQ(run({"stock", "add", a, "plant", "HAARNIXE"}), 0) << errors.toStdString();
    ASSERT_EQ(run({"--today", "2026-03-10", "stock", "buy", a, "Paracheirodon INNESI", "--m", "4",
                   "--f", "4", "--j", "2", "--price", "0.99"}),
              0)
        << errors.toStdString();
    {
        const auto tankLoaded = load(a);
        const TTank &tank = *tankLoaded;
        ASSERT_EQ(tank.Fishdata.Count(), 1);
        const TStockList &stock = tank.Fishdata.Items(0).StockList;
        ASSERT_EQ(stock.Count(), 1);
        EXPECT_EQ(stock.Items(0).Date, day(2026, 3, 10));
        EXPECT_EQ(stock.Items(0).mPrice, 0.99);
        ASSERT_EQ(tank.Expensedata.Count(), 1);
        EXPECT_EQ(tank.Expensedata.Items(0).Text, "Paracheirodon innesi");
        EXPECT_NEAR(static_cast<double>(tank.Expensedata.Items(0).Amount), 9.9, 1e-12);
        EXPECT_EQ(tank.Expensedata.Items(0).AccountIndex, 0);
        EXPECT_EQ(tank.Expensedata.Items(0).Date, day(2026, 3, 10));
        const TUsereventItem &bought = lastUserEvent(tank);
        EXPECT_EQ(bought.EventIndex, 4);
        EXPECT_EQ(bought.Caption, "Art 4");
        EXPECT_EQ(bought.Comment, "4 Männchen\r\n4 Weibchen\r\n2 Jungtiere\r\n\r\n");
        EXPECT_EQ(bought.Value, 10);
    }

    ASSERT_EQ(run({"--today", "2026-03-11", "stock", "remove", a, "neonsalmler", "--m", "2",
                   "--reason", "tod"}),
              0)
        << errors.toStdString();
    ASSERT_EQ(run({"--today", "2026-03-11", "stock", "buy", a, "haarnixe", "--count", "5",
                   "--price", "2.5"}),
              0)
        << errors.toStdString();
    ASSERT_EQ(run({"--today", "2026-03-11", "stock", "remove", a, "haarnixe", "--count", "1",
                   "--reason", "verkauft", "--amount", "3", "--date", "2026-03-09"}),
              0)
        << errors.toStdString();
    {
        const auto tankLoaded = load(a);
        const TTank &tank = *tankLoaded;
        EXPECT_EQ(tank.Fishdata.Items(0).StockList.Items(0).mQty, 2);
        ASSERT_EQ(tank.Incomedata.Count(), 1);
        EXPECT_EQ(tank.Incomedata.Items(0).Amount, 3);
        EXPECT_EQ(tank.Incomedata.Items(0).AccountIndex, 1);
        EXPECT_EQ(tank.Incomedata.Items(0).Date, day(2026, 3, 9)); // the event's date
        // pH 8 on 03-01, the death on 03-11 (with the plant purchase), the
        // sale dated 03-09 in an event of its own, and the neon purchase.
        ASSERT_EQ(tank.Eventdata.Count(), 4);
        const TEventItem &sale = tank.Eventdata.Items(3);
        EXPECT_EQ(sale.Date, day(2026, 3, 9));
        EXPECT_EQ(sale.UserEvents.Items(0).EventIndex, 12);
        EXPECT_EQ(sale.UserEvents.Items(0).Comment, "Gelöscht:\r\n1 Pflanzen\r\n");
        EXPECT_EQ(sale.UserEvents.Items(0).Soldamount, 3);
        const TEventItem &death = tank.Eventdata.Items(2);
        EXPECT_EQ(death.Date, day(2026, 3, 11));
        ASSERT_EQ(death.UserEvents.Count(), 2);
        EXPECT_EQ(death.UserEvents.Items(0).EventIndex, 11);
        EXPECT_EQ(death.UserEvents.Items(0).Comment, "Gelöscht:\r\n2 Männchen\r\n");
        EXPECT_EQ(death.UserEvents.Items(1).EventIndex, 5);
    }

    const QByteArray bBefore = fileBytes(b);
    ASSERT_EQ(run({"--today", "2026-03-12", "stock", "move", a, b, "Neonsalmler"}), 0)
        << errors.toStdString();
    EXPECT_NE(fileBytes(b), bBefore);
    {
        const auto fromLoaded = load(a);
        const TTank &from = *fromLoaded;
        EXPECT_EQ(from.Fishdata.Count(), 0);
        const TUsereventItem &left = lastUserEvent(from);
        EXPECT_EQ(left.EventIndex, 14);
        EXPECT_EQ(left.Comment, "Paracheirodon innesi\r\nNeonsalmler\r\nGelöscht:\r\n2 "
                                "Männchen\r\n4 Weibchen\r\n2 Jungtiere\r\n\r\nUmgesetzt in "
                                "Aquarium Becken B");
        const auto toLoaded = load(b);
        const TTank &to = *toLoaded;
        ASSERT_EQ(to.Fishdata.Count(), 1);
        const TStockListItem &moved = to.Fishdata.Items(0).StockList.Items(0);
        EXPECT_EQ(moved.Date, day(2026, 3, 12));
        EXPECT_EQ(moved.mAge, 2);
        EXPECT_EQ(moved.Comments, "Umgesetzt aus Aquarium <Becken A>");
        const TUsereventItem &arrived = lastUserEvent(to);
        EXPECT_EQ(arrived.EventIndex, 4);
        EXPECT_EQ(arrived.Value, 8);
        EXPECT_EQ(to.Eventdata.Items(0).Date, day(2026, 3, 12));
    }

    ASSERT_EQ(run({"stock", "list", a}), 0) << errors.toStdString();
    EXPECT_EQ(output, "plant\tCabomba caroliniana\tHaarnixe\t4\t0\t0\n");
    ASSERT_EQ(run({"stock", "list", b}), 0) << errors.toStdString();
    EXPECT_EQ(output, "fish\tParacheirodon innesi\tNeonsalmler\t2\t4\t2\n");
}

TEST_F(CliStock, RefusalsChangeNoFile) {
    const QString a = installation.path("a.kvn");
    const QString b = installation.path("b.kvn");
    ASSERT_EQ(run({"new", "Becken A", a}), 0) << errors.toStdString();
    ASSERT_EQ(run({"new", "Becken B", b}), 0) << errors.toStdString();
    for (const char *name : {"Paracheirodon innesi", "Hyphessobrycon sp.", "Hemigrammus sp."})
        ASSERT_EQ(run({"stock", "add", a, "fish", name}), 0) << errors.toStdString();
    ASSERT_EQ(run({"stock", "add", a, "plant", "Haarnixe"}), 0) << errors.toStdString();
    ASSERT_EQ(run({"stock", "buy", a, "neonsalmler", "--m", "3", "--price", "1"}), 0)
        << errors.toStdString();
    ASSERT_TRUE(QFile::link(a, installation.path("verweis.kvn")));
    QByteArray old("\x04\x00\x00\x00KV45", 8);
    old.append(QByteArray(60, '\0'));
    writeFileBytes(installation.path("alt.kvn"), old);
    writeFileBytes(installation.path("kaputt.kvn"), "KORVANE");
    const QString v3 = installation.path("alt.kvn");
    const QString broken = installation.path("kaputt.kvn");
    const QByteArray aBytes = fileBytes(a);
    const QByteArray bBytes = fileBytes(b);

    struct Case {
        QStringList args;
        int code;
        const char *message; // part of the error output
    };
    const Case cases[] = {
        {{"stock"}, 2, "usage"},
        {{"stock", "list"}, 2, "usage"},
        {{"stock", "feed", a}, 2, "usage"},
        {{"stock", "add", a, "vogel", "Neonsalmler"}, 2, "usage"},
        {{"stock", "add", a, "fish", "Guppy"}, 1, "ist nicht in der Datenbank"},
        {{"stock", "add", a, "fish", "salmler"}, 1, "passt auf mehrere Einträge"},
        {{"stock", "add", a, "invert", "Garnele"}, 1, "Mainform: Invert database was not found!"},
        {{"stock", "buy", a, "Salmler", "--m", "1", "--price", "1"}, 1, "passt auf mehrere Arten"},
        {{"stock", "buy", a, "Guppy", "--m", "1", "--price", "1"},
         1,
         "ist nicht in diesem Aquarium"},
        {{"stock", "buy", a, "Haarnixe", "--m", "1", "--price", "1"}, 2, "usage"},
        {{"stock", "buy", a, "neonsalmler", "--count", "1", "--price", "1"}, 2, "usage"},
        {{"stock", "buy", a, "neonsalmler", "--m", "2"}, 2, "usage"},
        {{"stock", "buy", a, "neonsalmler", "--m", "zwei", "--price", "1"}, 2, "usage"},
        {{"stock", "buy", a, "neonsalmler", "--m", "2", "--price", "1", "--date", "2026-13-01"},
         2,
         "usage"},
        {{"stock", "buy", a, "neonsalmler", "--m", "-3", "--price", "1"}, 1, "Negative"},
        {{"stock", "buy", a, "neonsalmler", "--m", "0", "--price", "1"}, 1, "keine Stückzahlen"},
        {{"stock", "remove", a, "neonsalmler", "--m", "4", "--reason", "tod"}, 1, "übersteigen"},
        {{"stock", "remove", a, "neonsalmler", "--m", "-1", "--reason", "tod"}, 1, "Negative"},
        {{"stock", "remove", a, "neonsalmler", "--m", "1", "--reason", "gestohlen"}, 2, "usage"},
        {{"stock", "remove", a, "neonsalmler", "--m", "1"}, 2, "usage"},
        {{"stock", "remove", a, "neonsalmler", "--m", "1", "--reason", "tod", "--entry", "0"},
         2,
         "usage"},
        {{"stock", "remove", a, "neonsalmler", "--m", "1", "--reason", "tod", "--entry", "2"},
         1,
         "nur 1 Besatzeinträge"},
        {{"stock", "remove", a, "haarnixe", "--count", "1", "--reason", "tod"},
         1,
         "keine Besatzdaten"},
        {{"stock", "move", a, a, "neonsalmler"},
         1,
         "Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete."},
        {{"stock", "move", a, installation.path("verweis.kvn"), "neonsalmler"},
         1,
         "Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete."},
        {{"stock", "move", a, v3, "neonsalmler"}, 1, "Version 3"},
        {{"stock", "move", a, broken, "neonsalmler"},
         1,
         "Unbekanntes Datei-Format oder beschädigte Datei!"},
        {{"stock", "move", a, b, "haarnixe"}, 1, "keinen Besatz"},
        {{"stock", "list", broken}, 1, "Unbekanntes Datei-Format oder beschädigte Datei!"},
        {{"stock", "list", v3}, 1, "Version 3"},
        {{"--today", "2026-02-30", "stock", "list", a}, 2, "--today"},
        {{"--today"}, 2, "--today"},
    };
    for (const Case &c : cases) {
        const std::string name = c.args.join(' ').toStdString();
        EXPECT_EQ(run(c.args), c.code) << name << '\n' << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << name << '\n'
                                                                   << errors.toStdString();
        EXPECT_EQ(fileBytes(a), aBytes) << name;
        EXPECT_EQ(fileBytes(b), bBytes) << name;
    }
}

TEST_F(CliStock, TodayAppliesToTheDueCommand) {
    const QString a = installation.path("a.kvn");
    ASSERT_EQ(run({"new", "Becken A", a}), 0) << errors.toStdString();
    {
        const auto tankLoaded = load(a);
        TTank &tank = *tankLoaded;
        tank.Calcschedules = false;
        TScheduleitem &once = tank.Scheduledata.Add();
        once.Caption = QStringLiteral("Dünger");
        once.Kind = 0;
        once.StartDate = day(2030, 5, 6);
        once.EndDate = NoEndDate;
        ASSERT_EQ(tank.SaveToFile(a), SaveResult::Saved);
    }
    ASSERT_EQ(run({"--today", "2030-05-06", "due", "--days", "0", a}), 0) << errors.toStdString();
    EXPECT_TRUE(output.startsWith("2030-05-06\tDünger"))
        << output.toStdString() << errors.toStdString();
    ASSERT_EQ(run({"--today", "2030-05-07", "due", "--days", "0", a}), 0) << errors.toStdString();
    EXPECT_FALSE(output.contains("Dünger")) << output.toStdString();
}

} // namespace
} // namespace korvane::test
