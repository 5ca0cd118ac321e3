// The report feeds: each answers its columns, its row count, the values of a
// row and whether a row is printed, from the document and the other items of
// the report context.
#include "common/agetext.h"
#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "document/tank.h"
#include "document/tankitems.h"
#include "reports/reportcontext.h"
#include "reports/reportfeed.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QLocale>
#include <cmath>

namespace korvane {

// ---------------------------------------------------------------------------
// Values

FeedValue FeedValue::text(const QString &text) {
    // Marks the value as written and sets only Text; Number stays 0 and Graphic stays empty, so a
    // text value never carries a number or a picture.
    FeedValue v;
    v.Null = false;
    v.Text = text;
    return v;
}

// The same integer goes out twice, as decimal text and as a double, so a layout can show it or
// compare it. For example, 42 gives Text "42" and Number 42.0.
FeedValue FeedValue::integer(qint64 value) {
    FeedValue v;
    v.Null = false;
    v.Text = QString::number(value);
    v.Number = static_cast<double>(value);
    return v;
}

// The text is the translated "Ja" or "Nein", and the number is 1 or 0. A layout can print the word
// and still test the flag.
FeedValue FeedValue::boolean(bool value) {
    FeedValue v;
    v.Null = false;
    v.Text = value ? CoreText::tr("Ja") : CoreText::tr("Nein");
    v.Number = value ? 1 : 0;
    return v;
}

// The display text is taken as given and is not derived from the value, so the two may differ.
// TankWVCXN, for example, passes the label "Min" with the number 0.
FeedValue FeedValue::number(const QString &text, double value) {
    FeedValue v;
    v.Null = false;
    v.Text = text;
    v.Number = value;
    return v;
}

// Only the JPEG bytes are set and Text stays empty. A graphic therefore counts as empty text, and
// only its picture decides whether it holds a value.
FeedValue FeedValue::graphic(const QByteArray &jpeg) {
    FeedValue v;
    v.Null = false;
    v.Graphic = jpeg;
    return v;
}

// The column list is built afresh on every call and searched in order. The match is exact and
// case-sensitive; the first match wins, and an unknown name gives -1.
int ReportFeed::columnIndex(const QString &column) const {
    const QList<FeedColumn> cols = columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols.at(i).Name == column)
            return i;
    return -1;
}

void TReportContext::SelectMeasurements(std::initializer_list<int> chosen) {
    MeasureSelection.fill(false);
    for (int slot : chosen)
        if (slot >= 0 && slot < ReportMeasureSlotCount)
            MeasureSelection[static_cast<std::size_t>(slot)] = true;
}

namespace {

using Type = FeedColumnType;

// Column names are plain Latin-1 literals. A width left out stays 0, which means the column has no
// width.
FeedColumn col(const char *name, Type type, int width = 0) {
    return FeedColumn{QString::fromLatin1(name), type, width};
}

// Turns a day number into the shared date text used by every date column.
QString dateText(double day) {
    return DateText(dateOf(day));
}

// "Dienstag - 15.12.2026"
QString dayNameAndDate(double day) {
    // The day name comes from the current locale in long form and is joined to the date text with
    // " - ".
    const QDate date = dateOf(day);
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(" - ") +
           DateText(date);
}

// The period is half-open: the start day counts and the end day does not. With start 10 and end
// 17, an entry on day 16 is in and one on day 17 is out. The day is first reduced with wholeDays,
// so a time of day does not matter.
bool inPeriod(double day, double start, double end) {
    const double d = wholeDays(day);
    return d >= start && d < end;
}

// A float with its display text: the value in the given decimals, then
// a blank and the unit when there is one.
FeedValue withUnit(double value, int decimals, const QString &unit) {
    // The unit is appended only when it is not a null string. A non-null empty unit still adds the
    // blank. For example, 12.5 with 2 decimals and "cm" gives numberText's text followed by " cm",
    // while Number stays 12.5.
    QString t = numberText(value, decimals);
    if (!unit.isNull())
        t += QLatin1Char(' ') + unit;
    return FeedValue::number(t, value);
}

FeedValue money(double value, const QString &unit = QString()) {
    // Same as withUnit, except the text comes from moneyText; it is also used for values that are
    // not amounts.
    QString t = moneyText(value);
    if (!unit.isNull())
        t += QLatin1Char(' ') + unit;
    return FeedValue::number(t, value);
}

FeedValue firstPicture(const TKVNImageList &pictures) {
    // Only the first entry of the list is examined. If it has no picture the result is null even
    // when a later entry has one. An empty list also gives null.
    for (const TImageItem &p : pictures)
        return p.HasPicture() ? FeedValue::graphic(p.Jpeg) : FeedValue::null();
    return FeedValue::null();
}

// A feed over the document to print; without one it writes nothing.
class TankFeed : public ReportFeed {
public:
    using ReportFeed::ReportFeed;

protected:
    // Every TankFeed override tests this pointer first and returns an empty row, or no rows, when
    // the context has no document.
    const TTank *tank() const { return m_context.Tank; }
};

// ---------------------------------------------------------------------------
// Tank data

class TankCXN final : public TankFeed {
public:
    using TankFeed::TankFeed;
    QString name() const override { return QStringLiteral("TankCXN"); }
    QList<FeedColumn> columns() const override {
        // The values returned by row() must follow this order exactly, because a row is matched to
        // its columns by position.
        return {col("TankName", Type::String, 100), col("Number", Type::Integer),
                col("Date", Type::String, 20),      col("Osmose", Type::String, 50),
                col("Width", Type::Float, 10),      col("Height", Type::Float, 10),
                col("Depth", Type::Float, 10),      col("Volume", Type::Float, 10),
                col("Image", Type::Graphic),        col("TotalFish", Type::Integer),
                col("TotalPlant", Type::Integer),   col("TotalInvert", Type::Integer)};
    }
    // The index is ignored. This feed has no open(), so its row count stays 1 and it delivers a
    // single row.
    FeedRow row(int) override {
        const TTank *t = tank();
        if (!t)
            return {};
        const TSettings &app = AppSettings();
        QString osmose;
        // The osmosis text holds the ratio as "1:" plus the value and the delivery amount,
        // converted to the display volume. The amount is followed by the document's own volume
        // unit text and "/h".
        if (t->ROAvailable) {
            osmose = CoreText::tr("Vorhanden") + QStringLiteral(", ") + CoreText::tr("Verhältnis") +
                     QStringLiteral("= 1:") + numberText(t->ROValue, 2) + QStringLiteral(" - ") +
                     CoreText::tr("Abgabemenge") + QStringLiteral("= ") +
                     numberText(static_cast<double>(VolumeToDisplay(app, t->ROAmount)), 2) +
                     QLatin1Char(' ') + t->Settings().VolumeUnitText + QStringLiteral("/h");
        } else {
            osmose = CoreText::tr("Nicht Vorhanden");
        }
        // Lengths are stored in cm and are converted to the display unit from the application
        // settings, with two decimals.
        auto length = [&app](long double cm) {
            return withUnit(static_cast<double>(LengthToDisplay(app, cm)), 2, app.LengthUnitText);
        };
        // Adds the full stock count (StockAll) of every species entry in the list, so TotalFish is
        // the number of fish across all species.
        auto total = [](const TFPI &list) {
            qint64 sum = 0;
            for (const TFPIItem &s : list)
                sum += s.StockList.Count(StockAll);
            return FeedValue::integer(sum);
        };
        return {
            FeedValue::text(t->Name),
            FeedValue::integer(t->Number),
            FeedValue::text(dateText(t->Date)),
            FeedValue::text(osmose),
            length(t->Width),
            length(t->Height),
            length(t->Depth),
            withUnit(static_cast<double>(VolumeToDisplay(app, t->Volume)), 2, app.VolumeUnitText),
            firstPicture(t->Imagelist),
            total(t->Fishdata),
            total(t->Plantdata),
            total(t->Invertdata)};
    }
};

class TankWVCXN final : public TankFeed {
public:
    using TankFeed::TankFeed;
    QString name() const override { return QStringLiteral("TankWVCXN"); }
    QList<FeedColumn> columns() const override {
        // There are TankTargetKindCount + 1 columns named wv0 upward; wv0 holds the row's label,
        // and the water values follow from wv1 on.
        QList<FeedColumn> c;
        for (int i = 0; i <= TankTargetKindCount; ++i)
            c.append(FeedColumn{QStringLiteral("wv%1").arg(i), Type::Float, 10});
        return c;
    }
    // Always two rows: index 0 is the minimum row and index 1 the maximum row.
    void open() override { setRowCount(2); }
    FeedRow row(int index) override {
        const TTank *t = tank();
        if (!t || index < 0 || index > 1)
            return {};
        // The row starts with its label and then adds one value per entry of WaterValues,
        // formatted with three decimals. Its length follows that list, not the column count.
        FeedRow r{FeedValue::number(index == 0 ? CoreText::tr("Min") : CoreText::tr("Max"), 0)};
        for (const TRangeItem &range : t->WaterValues) {
            const double v = static_cast<double>(index == 0 ? range.Min : range.Max);
            r.append(FeedValue::number(numberText(v, 3), v));
        }
        return r;
    }
};

class ApplianceCXN final : public TankFeed {
public:
    // The member pointer selects which appliance list of the document is read, so one class serves
    // the five appliance feeds registered under their own names.
    ApplianceCXN(TReportContext &context, const char *name, TAppliance TTank::*list)
        : TankFeed(context), m_name(QString::fromLatin1(name)), m_list(list) {}
    QString name() const override { return m_name; }
    QList<FeedColumn> columns() const override {
        return {col("Number", Type::Integer, 2), col("Date", Type::String, 20),
                col("Name", Type::String, 50),   col("Kind", Type::String, 50),
                col("Power", Type::Float),       col("EPower", Type::Float),
                col("Ontime", Type::Float),      col("Qty", Type::Integer),
                col("Change", Type::Integer),    col("Schedule", Type::Boolean)};
    }
    // One row per appliance in the selected list, or none without a document. No validRow override
    // exists, so every appliance is printed.
    void open() override { setRowCount(tank() ? (tank()->*m_list).Count() : 0); }
    FeedRow row(int index) override {
        if (!tank())
            return {};
        const TAppliance &list = tank()->*m_list;
        if (index < 0 || index >= list.Count())
            return {};
        const TApplianceitem &a = list.Items(index);
        // Number is the 1-based position: the third appliance shows 3. Power, EPower and Ontime
        // are formatted through moneyText.
        return {FeedValue::integer(index + 1),
                FeedValue::text(dateText(a.Date)),
                FeedValue::text(a.Name),
                FeedValue::text(a.Kind),
                money(a.Power),
                money(a.EPower),
                money(a.Ontime),
                FeedValue::integer(a.Qty),
                FeedValue::integer(a.Change),
                FeedValue::boolean(a.Schedule)};
    }

private:
    QString m_name;
    TAppliance TTank::*m_list;
};

class StockCXN final : public TankFeed {
public:
    // m_plants switches the quantity layout; the name and member pointer work as in ApplianceCXN.
    StockCXN(TReportContext &context, const char *name, TFPI TTank::*list, bool plants)
        : TankFeed(context), m_name(QString::fromLatin1(name)), m_list(list), m_plants(plants) {}
    QString name() const override { return m_name; }
    QList<FeedColumn> columns() const override {
        return {col("Latname", Type::String, 50), col("Comname", Type::String, 50),
                col("TotQty", Type::Integer),     col("MQty", Type::Integer),
                col("FQty", Type::Integer),       col("JQty", Type::Integer),
                col("PQty", Type::Integer)};
    }
    void open() override { setRowCount(tank() ? (tank()->*m_list).Count() : 0); }
    FeedRow row(int index) override {
        if (!tank())
            return {};
        const TFPI &list = tank()->*m_list;
        if (index < 0 || index >= list.Count())
            return {};
        const TFPIItem &s = list.Items(index);
        const TStockList &stock = s.StockList;
        // For plants the plant count fills both TotQty and PQty, and the male, female and juvenile
        // columns stay null. This lets ifvalue blocks hide them.
        if (m_plants) {
            const auto n = FeedValue::integer(stock.Count(StockPlants));
            return {FeedValue::text(s.LatName), FeedValue::text(s.ComName), n, FeedValue::null(),
                    FeedValue::null(),          FeedValue::null(),          n};
        }
        // For animals, the total and per-class counts are filled and PQty stays null.
        return {FeedValue::text(s.LatName),
                FeedValue::text(s.ComName),
                FeedValue::integer(stock.Count(StockAll)),
                FeedValue::integer(stock.Count(StockMales)),
                FeedValue::integer(stock.Count(StockFemales)),
                FeedValue::integer(stock.Count(StockJuveniles)),
                FeedValue::null()};
    }

private:
    QString m_name;
    TFPI TTank::*m_list;
    bool m_plants;
};

// ---------------------------------------------------------------------------
// Notes

class NotesCXN final : public TankFeed {
public:
    using TankFeed::TankFeed;
    QString name() const override { return QStringLiteral("NotesCXN"); }
    QList<FeedColumn> columns() const override {
        return {col("Tankname", Type::String, 100), col("Notes", Type::Memo)};
    }
    // A single row, like TankCXN: the document name and its notes as a memo.
    FeedRow row(int) override {
        if (!tank())
            return {};
        return {FeedValue::text(tank()->Name), FeedValue::text(tank()->Notes)};
    }
};

// ---------------------------------------------------------------------------
// Species

class FPICXN final : public ReportFeed {
public:
    using ReportFeed::ReportFeed;
    QString name() const override { return QStringLiteral("FPICXN"); }
    QList<FeedColumn> columns() const override {
        QList<FeedColumn> c;
        for (const char *n : {"LatName", "ComName", "LatFam", "ComFam", "WaterRegion", "Keepkind"})
            c.append(col(n, Type::String, 100));
        c.append(col("mintanklength", Type::String, 10));
        c.append(col("mintankheight", Type::String, 10));
        c.append(col("difflevel", Type::Integer));
        for (const char *n : {"mqty", "fqty", "jqty", "tqty"})
            c.append(col(n, Type::Integer));
        for (const char *n :
             {"mprice", "fprice", "jprice", "tprice", "mlength", "flength", "jlength", "tlength"})
            c.append(col(n, Type::Float, 10));
        for (const char *n : {"mage", "fage", "jage", "tage"})
            c.append(col(n, Type::String, 50));
        for (const char *n :
             {"phmin1", "phmax1", "tempmin1", "tempmax1", "khmin1", "khmax1", "ghmin1", "ghmax1",
              "phmin2", "phmax2", "tempmin2", "tempmax2", "khmin2", "khmax2", "ghmin2", "ghmax2"})
            c.append(col(n, Type::Float, 10));
        for (const char *n :
             {"Origin", "Sex", "Food", "Breed", "Social", "Keep", "Comments", "URL"})
            c.append(col(n, Type::Memo));
        c.append(col("Image", Type::Graphic));
        return c;
    }
    // Reads the species entry from the context, not the document. The row count stays 1.
    FeedRow row(int) override {
        const TFPIItem *s = m_context.Species;
        // A Kind outside 0..2 gives an empty row, so every column reads as null.
        if (!s || s->Kind < 0 || s->Kind > 2)
            return {};
        // Only Kind 1 takes the plant branch; Kinds 0 and 2 are handled the same way.
        const bool plant = s->Kind == 1;
        const TSettings &app = AppSettings();
        FeedRow r{FeedValue::text(s->LatName), FeedValue::text(s->ComName),
                  FeedValue::text(s->LatFam), FeedValue::text(s->ComFam)};
        // Joins the texts whose flag is set, in the given order. The earlier parts carry a
        // trailing blank, so with only the first flag set the result is, for example, "Oben ".
        // With no flag set the text is empty but not null.
        auto joined = [](std::initializer_list<std::pair<bool, QString>> parts) {
            QString t;
            for (const auto &[set, text] : parts)
                if (set)
                    t += text;
            return FeedValue::text(t);
        };
        // Plants fill the WaterRegion and Keepkind columns with their growth form and planting
        // position instead of the water region and the keeping form.
        if (plant) {
            r.append(joined({{s->pkSWIM, CoreText::tr("Schwimmpflanze") + QLatin1Char(' ')},
                             {s->pkSOLITAIR, CoreText::tr("Solitär") + QLatin1Char(' ')},
                             {s->pkGROUP, CoreText::tr("Gruppenpflanze")}}));
            r.append(joined({{s->ppBACK, CoreText::tr("Hinten") + QLatin1Char(' ')},
                             {s->ppMID, CoreText::tr("Mitte") + QLatin1Char(' ')},
                             {s->ppFRONT, CoreText::tr("Vorne")}}));
        } else {
            r.append(joined({{s->wrTOP, CoreText::tr("Oben") + QLatin1Char(' ')},
                             {s->wrMID, CoreText::tr("Mitte") + QLatin1Char(' ')},
                             {s->wrBOT, CoreText::tr("Unten")}}));
            r.append(joined({{s->kpSWARM, CoreText::tr("Im Schwarm") + QLatin1Char(' ')},
                             {s->kpPAIR, CoreText::tr("Paarweise") + QLatin1Char(' ')},
                             {s->kpSINGLE, CoreText::tr("Einzeln")}}));
        }
        // The minimum tank size is the rounded display length, formatted by moneyText with the
        // length unit. It is delivered as text, which matches the column's String type.
        auto tankSize = [&app](std::int32_t cm) {
            return FeedValue::text(moneyText(static_cast<double>(LengthToDisplayRounded(app, cm))) +
                                   QLatin1Char(' ') + app.LengthUnitText);
        };
        r.append(tankSize(s->MinTankLength));
        r.append(tankSize(s->MinTankHeight));
        r.append(FeedValue::integer(s->DiffLevel));
        const TStockList &stock = s->StockList;
        // For plants only the first class is used. The -1 entries become nulls, so every block
        // below still adds exactly four values.
        const std::array<int, 4> classes =
            plant ? std::array<int, 4>{StockPlants, -1, -1, -1}
                  : std::array<int, 4>{StockMales, StockFemales, StockJuveniles, StockAll};
        // The four blocks add the mqty…tqty, mprice…tprice, mlength…tlength and mage…tage columns
        // in that order, one class each.
        for (int c : classes)
            r.append(c < 0 ? FeedValue::null() : FeedValue::integer(stock.Count(c)));
        for (int c : classes)
            r.append(c < 0 ? FeedValue::null() : money(stock.AveragePrice(c), app.CurrencyText));
        for (int c : classes)
            r.append(c < 0
                         ? FeedValue::null()
                         : money(static_cast<double>(LengthToDisplay(app, stock.AverageLength(c))),
                                 app.LengthUnitText));
        // Plants get no ages at all, not even for the plant class.
        for (int c : classes)
            r.append(plant ? FeedValue::null() : FeedValue::text(ageText(stock.AverageAge(c))));
        // This adds 2 × 4 × 2 = 16 values, minimum then maximum for each of the four ranges, with
        // the keeping set before the breeding set. This matches the column order phmin1 through
        // ghmax2.
        for (const auto *ranges : {&s->wvKEEP, &s->wvBREED})
            for (int i = 0; i < 4; ++i)
                for (long double v : {(*ranges)[static_cast<std::size_t>(i)].Min,
                                      (*ranges)[static_cast<std::size_t>(i)].Max})
                    r.append(FeedValue::number(numberText(static_cast<double>(v), 2),
                                               static_cast<double>(v)));
        r.append(FeedValue::text(s->Origin));
        r.append(FeedValue::text(s->Sex));
        r.append(FeedValue::text(s->Food));
        r.append(FeedValue::text(s->Breed));
        // Plants get a null Social value, so an ifvalue block can drop that section.
        r.append(plant ? FeedValue::null() : FeedValue::text(s->Social));
        r.append(FeedValue::text(s->Keep));
        r.append(FeedValue::text(s->Comments));
        // Web links need both a description and a URL. Literature entries need only a description.
        // Each entry ends with CRLF.
        QString url;
        for (const TLinkSlot &l : s->URLDATA)
            if (!l.Description.isEmpty() && !l.URL.isEmpty())
                url += l.URL + QStringLiteral(" - ") + l.Description + QStringLiteral("\r\n");
        for (const TLinkSlot &l : s->LITDATA)
            if (!l.Description.isEmpty())
                url += l.URL + QStringLiteral(" - ") + l.Description + QStringLiteral("\r\n");
        r.append(FeedValue::text(url));
        r.append(firstPicture(s->Imagelist));
        return r;
    }
};

// ---------------------------------------------------------------------------
// Events

class TankEventDetailCXN;

class TankEventCXN final : public TankFeed {
public:
    // detail is a reference to the pointer slot in ReportFeedLinks, so this feed sees the detail
    // feed even though that pointer is only filled after this constructor runs.
    TankEventCXN(TReportContext &context, ReportFeed *&detail)
        : TankFeed(context), m_detail(detail) {}
    QString name() const override { return QStringLiteral("TankEventCXN"); }
    QList<FeedColumn> columns() const override {
        return {col("Date", Type::String, 20), col("Name", Type::String, 50),
                col("Comment", Type::Memo)};
    }
    // The row count covers every event. The period and content filtering happens in validRow.
    void open() override { setRowCount(tank() ? tank()->Eventdata.Count() : 0); }
    FeedRow row(int index) override {
        if (!tank() || index < 0 || index >= tank()->Eventdata.Count())
            return {};
        const TEventItem &e = tank()->Eventdata.Items(index);
        // Fetching an event row selects it for the detail feed and sets the detail's row count to
        // its user events. The detail rows are only correct if this row is fetched before the
        // nested rows block.
        m_context.CurrentEvent = index;
        if (m_detail)
            m_detail->setRowCount(e.UserEvents.Count());
        return {FeedValue::text(dayNameAndDate(e.Date)), FeedValue::text(e.Name),
                FeedValue::text(e.Remark.isEmpty() ? CoreText::tr("Keine Notizen") : e.Remark)};
    }
    // An event is printed when it falls inside the event period and has a remark or at least one
    // user event. A dated event with neither is skipped.
    bool validRow(int index) override {
        if (!tank() || index < 0 || index >= tank()->Eventdata.Count())
            return false;
        const TEventItem &e = tank()->Eventdata.Items(index);
        return inPeriod(e.Date, m_context.EventPeriodStart, m_context.EventPeriodEnd) &&
               (!e.Remark.isEmpty() || e.UserEvents.Count() > 0);
    }

private:
    ReportFeed *&m_detail;
};

// A stored appliance position that is not in the list prints as "?".
QString applianceName(const TAppliance &list, int position) {
    if (position < 0 || position >= list.Count())
        return QStringLiteral("?");
    return list.Items(position).Name;
}

class TankEventDetailCXN final : public TankFeed {
public:
    using TankFeed::TankFeed;
    QString name() const override { return QStringLiteral("TankEventDetailCXN"); }
    QList<FeedColumn> columns() const override {
        return {col("Caption", Type::String, 50), col("Comment", Type::String, 50),
                col("EventComment", Type::Memo)};
    }
    // Rows come from the event last selected by the master. The Comment column stays null, and the
    // text goes into EventComment.
    FeedRow row(int index) override {
        const TEventItem *e = currentEvent();
        if (!e || index < 0 || index >= e->UserEvents.Count())
            return {};
        const TUsereventItem &u = e->UserEvents.Items(index);
        return {FeedValue::text(u.Caption), FeedValue::null(),
                FeedValue::text(detailLines(*tank(), u))};
    }
    // The index is not used: either all user events of the current event are printed or none. The
    // whole block is dropped when PrintUserEvents is false.
    bool validRow(int) override {
        const TEventItem *e = currentEvent();
        return m_context.PrintUserEvents && e && e->UserEvents.Count() > 0;
    }

    // Builds the memo text of one user event from its kind k. Each applicable line is gathered in
    // this order: names and value, extra value, water amounts, sale amount, appliance name,
    // comment.
    static QString detailLines(const TTank &tank, const TUsereventItem &u) {
        const TSettings &app = AppSettings();
        const int k = u.EventIndex;
        QStringList lines;
        auto valueLine = [&] {
            return numberText(static_cast<double>(u.Value), 2) + QLatin1Char(' ') + u.UnitCaption;
        };
        // For the event kinds listed here, the Latin and common names are added when present, and
        // the value line when HasValue is set.
        if ((k >= 4 && k <= 8) || (k >= 11 && k <= 13) || k == 15 || k == 16) {
            if (!u.Latname.isEmpty())
                lines << u.Latname;
            if (!u.Comname.isEmpty())
                lines << u.Comname;
            if (u.HasValue)
                lines << valueLine();
        }
        // Kinds after LastStandardEventKind add only the value line with their unit caption.
        if (k > LastStandardEventKind && u.HasValue)
            lines << valueLine();
        // A water change shows the amount in the application's volume unit. The osmosis part is
        // added only when it is above 0.
        if (k == EventWaterChange) {
            lines << numberText(static_cast<double>(u.Wateramount), 2) + QLatin1Char(' ') +
                         app.VolumeUnitText;
            if (u.ROWateramount > 0)
                lines << CoreText::tr("Osmosewasser") + QStringLiteral(": ") +
                             numberText(static_cast<double>(u.ROWateramount), 2) +
                             QLatin1Char(' ') + app.VolumeUnitText;
        }
        if (k == EventSale)
            lines << numberText(u.Soldamount, 2) + QLatin1Char(' ') + app.CurrencyText;
        // Filternumber indexes the filter, pump or additional appliance list, depending on the
        // kind.
        if (k == EventFilterCleaning)
            lines << applianceName(tank.Filters, u.Filternumber);
        else if (k == EventPumpCleaning)
            lines << applianceName(tank.Pumps, u.Filternumber);
        else if (k == EventApplianceChange)
            lines << applianceName(tank.AddAppliances, u.Filternumber);
        if (!u.Comment.isEmpty())
            lines << u.Comment;
        // Every line, including the last, ends with CRLF. An event with no lines gives an empty,
        // non-null text.
        QString text;
        for (const QString &line : lines)
            text += line + QStringLiteral("\r\n");
        return text;
    }

private:
    // Null when there is no document or CurrentEvent is outside the event list, so a stale index
    // from an earlier print yields no rows.
    const TEventItem *currentEvent() const {
        if (!tank() || m_context.CurrentEvent < 0 ||
            m_context.CurrentEvent >= tank()->Eventdata.Count())
            return nullptr;
        return &tank()->Eventdata.Items(m_context.CurrentEvent);
    }
};

// ---------------------------------------------------------------------------
// Measurements

// The chosen chosen in slot order, at most one per value column.
QList<int> selectedSlots(const TReportContext &context) {
    // Slots are taken in ascending order and the scan stops at 13. With slots 2, 7 and 40 ticked
    // the result is [2, 7, 40]; with 20 ticked only the lowest 13 are used.
    QList<int> chosen;
    for (int i = 0; i < ReportMeasureSlotCount && chosen.size() < ReportMeasureColumnCount; ++i)
        if (context.MeasureSelection[static_cast<std::size_t>(i)])
            chosen.append(i);
    return chosen;
}

QList<FeedColumn> measureColumns(const char *first, int firstWidth, Type type) {
    // One leading column plus MW1…MW13 of the given type and width 7, so 14 columns in all.
    QList<FeedColumn> c{col(first, Type::String, firstWidth)};
    for (int j = 1; j <= ReportMeasureColumnCount; ++j)
        c.append(FeedColumn{QStringLiteral("MW%1").arg(j), type, 7});
    return c;
}

class TankMeasureCXN final : public TankFeed {
public:
    using TankFeed::TankFeed;
    QString name() const override { return QStringLiteral("TankMeasureCXN"); }
    QList<FeedColumn> columns() const override {
        return measureColumns("TankName", 100, Type::String);
    }
    // The header row: the document name, then one "caption [unit]" text per chosen slot.
    FeedRow row(int) override {
        if (!tank())
            return {};
        FeedRow r{FeedValue::text(tank()->Name)};
        for (int slot : selectedSlots(m_context)) {
            const MeasurementDefinition &d =
                AppSettings().MSettings[static_cast<std::size_t>(slot)];
            r.append(FeedValue::text(d.ShortCaption + QStringLiteral(" [") + d.UnitCaption +
                                     QLatin1Char(']')));
        }
        // The row is padded with nulls to 14 values. With 3 slots chosen it holds 4 values and
        // gets 10 nulls.
        while (r.size() <= ReportMeasureColumnCount)
            r.append(FeedValue::null());
        return r;
    }
};

class TankMeasureDetailCXN final : public TankFeed {
public:
    using TankFeed::TankFeed;
    QString name() const override { return QStringLiteral("TankMeasureDetailCXN"); }
    QList<FeedColumn> columns() const override { return measureColumns("Date", 20, Type::Float); }
    // The slot list is fixed when the feed opens, and row() reads it. A selection changed after
    // open() does not affect the rows.
    void open() override {
        setRowCount(tank() ? tank()->Eventdata.Count() : 0);
        m_slots = selectedSlots(m_context);
    }
    FeedRow row(int index) override {
        if (!tank() || index < 0 || index >= tank()->Eventdata.Count())
            return {};
        const TEventItem &e = tank()->Eventdata.Items(index);
        const TSettings &app = AppSettings();
        FeedRow r{FeedValue::text(dateText(e.Date))};
        for (int slot : m_slots) {
            const long double stored = e.Values[static_cast<std::size_t>(slot)];
            // An unmeasured slot goes out as empty text with 0, which is the "no value" form of a
            // float.
            if (stored == NotMeasured) {
                r.append(FeedValue::number(QString(), 0));
                continue;
            }
            long double v = stored;
            // The measurement kind picks the conversion: kind 1 through TempToDisplay, kinds 2 and
            // 3 through HardnessToDisplay. Other kinds are printed as stored, with three decimals.
            switch (app.MSettings[static_cast<std::size_t>(slot)].kind) {
            case 1:
                v = TempToDisplay(app, stored);
                break;
            case 2:
            case 3:
                v = HardnessToDisplay(app, stored);
                break;
            default:
                break;
            }
            r.append(
                FeedValue::number(numberText(static_cast<double>(v), 3), static_cast<double>(v)));
        }
        // Padding uses "no value" numbers rather than nulls, so the row always has 14 values.
        while (r.size() <= ReportMeasureColumnCount)
            r.append(FeedValue::number(QString(), 0));
        return r;
    }
    // An event is printed when it is inside the event period and any of the 100 slots holds a
    // measurement. The check covers every slot, not only the chosen ones.
    bool validRow(int index) override {
        if (!tank() || index < 0 || index >= tank()->Eventdata.Count())
            return false;
        const TEventItem &e = tank()->Eventdata.Items(index);
        if (!inPeriod(e.Date, m_context.EventPeriodStart, m_context.EventPeriodEnd))
            return false;
        for (int slot = 0; slot < ReportMeasureSlotCount; ++slot)
            if (e.Values[static_cast<std::size_t>(slot)] != NotMeasured)
                return true;
        return false;
    }

private:
    QList<int> m_slots;
};

// ---------------------------------------------------------------------------
// Income and expense of one document

class CostCXN final : public TankFeed {
public:
    using TankFeed::TankFeed;
    QString name() const override { return QStringLiteral("CostCXN"); }
    QList<FeedColumn> columns() const override {
        return {col("Tankname", Type::String, 100), col("TotalIncome", Type::String, 20),
                col("TotalExpense", Type::String, 20)};
    }
    // A single row with the income and expense totals of the cost period.
    FeedRow row(int) override {
        if (!tank())
            return {};
        // A generic lambda that serves both the income and the expense list. It adds only the
        // amounts inside the cost period, in float, and delivers the total as text with the
        // currency.
        auto total = [this](const auto &list) {
            float sum = 0;
            for (const TCostItem &c : list)
                if (inPeriod(c.Date, m_context.CostPeriodStart, m_context.CostPeriodEnd))
                    sum += static_cast<float>(c.Amount);
            return FeedValue::text(moneyText(static_cast<double>(sum)) + QLatin1Char(' ') +
                                   AppSettings().CurrencyText);
        };
        return {FeedValue::text(tank()->Name), total(tank()->Incomedata),
                total(tank()->Expensedata)};
    }
};

// List is the document's income or expense list type, and m_list picks that list from the
// document.
template <class List> class CostDetailFeed final : public TankFeed {
public:
    CostDetailFeed(TReportContext &context, const char *name, List TTank::*list)
        : TankFeed(context), m_name(QString::fromLatin1(name)), m_list(list) {}
    QString name() const override { return m_name; }
    QList<FeedColumn> columns() const override {
        return {col("Date", Type::String, 20), col("Text", Type::String, 20),
                col("Sum", Type::Float, 20), col("Account", Type::String, 20)};
    }
    void open() override { setRowCount(tank() ? (tank()->*m_list).Count() : 0); }
    FeedRow row(int index) override {
        const TCostItem *c = item(index);
        if (!c)
            return {};
        // The item's account number is looked up in the document's account list. "UNBEKANNT" is
        // shown when no account matches.
        const TCostAccountList &accounts = *tank()->Settings().CostAccounts;
        const int at = accounts.IndexOfAccount(c->AccountIndex);
        return {FeedValue::text(dateText(c->Date)), FeedValue::text(c->Text),
                money(static_cast<double>(c->Amount), AppSettings().CurrencyText),
                FeedValue::text(at < 0 ? QStringLiteral("UNBEKANNT") : accounts.Items(at).Caption)};
    }
    // Every item is fetched, but only those dated inside the cost period are printed.
    bool validRow(int index) override {
        const TCostItem *c = item(index);
        return c && inPeriod(c->Date, m_context.CostPeriodStart, m_context.CostPeriodEnd);
    }

private:
    const TCostItem *item(int index) const {
        if (!tank() || index < 0 || index >= (tank()->*m_list).Count())
            return nullptr;
        return &(tank()->*m_list).Items(index);
    }
    QString m_name;
    List TTank::*m_list;
};

// ---------------------------------------------------------------------------
// Income and expense evaluation

class IncExpReportCXN final : public ReportFeed {
public:
    using ReportFeed::ReportFeed;
    QString name() const override { return QStringLiteral("IncExpReportCXN"); }
    QList<FeedColumn> columns() const override {
        return {col("Tankname", Type::String, 100), col("Period", Type::String, 200)};
    }
    // A single row. Without a document the name is "Alle Aquarien", the evaluation over all
    // aquariums.
    FeedRow row(int) override {
        return {
            FeedValue::text(m_context.Tank ? m_context.Tank->Name : CoreText::tr("Alle Aquarien")),
            FeedValue::text(m_context.IncExpTitle)};
    }
};

class IncExpReportDetailCXN final : public ReportFeed {
public:
    using ReportFeed::ReportFeed;
    QString name() const override { return QStringLiteral("IncExpReportDetailCXN"); }
    QList<FeedColumn> columns() const override {
        return {col("Account", Type::String, 100), col("Income", Type::String, 20),
                col("Expense", Type::String, 20)};
    }
    // One row per result row handed over in the context, or none when the pointer is null.
    void open() override {
        setRowCount(m_context.IncExpRows ? static_cast<int>(m_context.IncExpRows->size()) : 0);
    }
    FeedRow row(int index) override {
        const QList<IncExpReportRow> *rows = m_context.IncExpRows;
        // An index without data gives three nulls rather than an empty row.
        if (!rows || index < 0 || index >= rows->size())
            return {FeedValue::null(), FeedValue::null(), FeedValue::null()};
        const IncExpReportRow &r = rows->at(index);
        // Sub-texts beyond those present become null, so a row with only an income text has a null
        // Expense.
        auto sub = [&r](int i) {
            return i < r.SubTexts.size() ? FeedValue::text(r.SubTexts.at(i)) : FeedValue::null();
        };
        return {FeedValue::text(r.Caption), sub(0), sub(1)};
    }
};

// ---------------------------------------------------------------------------
// The 30-day plan

QList<FeedColumn> scheduleColumns() {
    // Master and detail share these columns; the master fills only Index and Date, the detail the
    // rest.
    return {col("Index", Type::Integer), col("Date", Type::String, 20),
            col("Caption", Type::String, 50), col("Comment", Type::Memo),
            col("Tankname", Type::String, 50)};
}

class TankScheduleCXN final : public ReportFeed {
public:
    TankScheduleCXN(TReportContext &context, ReportFeed *&detail)
        : ReportFeed(context), m_detail(detail) {}
    QString name() const override { return QStringLiteral("TankScheduleCXN"); }
    QList<FeedColumn> columns() const override { return scheduleColumns(); }
    // Always 30 rows, one per plan day starting at PlanToday.
    void open() override { setRowCount(30); }
    FeedRow row(int index) override {
        // Without PlanView the row is empty and nothing else in the context is touched.
        if (!m_context.PlanView || index < 0 || index >= 30)
            return {};
        // Day index 0 is today's whole day, so index 5 is five days later.
        const double day = wholeDays(m_context.PlanToday) + index;
        // The list is cleared before collecting, so it holds only this day's appointments and none
        // from the day before.
        m_context.PlanDayAppointments.clear();
        CollectDue(*m_context.PlanView, day, m_context.PlanDayAppointments);
        m_context.CurrentPlanDay = index;
        // A day without appointments still gets one detail row, which prints the "no appointments"
        // message.
        if (m_detail)
            m_detail->setRowCount(std::max<int>(1, m_context.PlanDayAppointments.size()));
        return {FeedValue::integer(index), FeedValue::text(dayNameAndDate(day)), FeedValue::null(),
                FeedValue::null(), FeedValue::null()};
    }

private:
    ReportFeed *&m_detail;
};

class TankScheduleDetailCXN final : public ReportFeed {
public:
    using ReportFeed::ReportFeed;
    QString name() const override { return QStringLiteral("TankScheduleDetailCXN"); }
    QList<FeedColumn> columns() const override { return scheduleColumns(); }
    // Reads the day that the master selected and the list it collected. It relies on the master
    // row being fetched first.
    FeedRow row(int index) override {
        if (!m_context.PlanView)
            return {};
        const auto day = m_context.CurrentPlanDay;
        const DueList &due = m_context.PlanDayAppointments;
        // An empty day has exactly one row, at index 0, carrying the message in the Caption
        // column.
        if (due.isEmpty()) {
            if (index != 0)
                return {};
            return {FeedValue::integer(day), FeedValue::null(),
                    FeedValue::text(CoreText::tr("Keine Termine gefunden")), FeedValue::null(),
                    FeedValue::null()};
        }
        // An entry without an item gives an empty row.
        if (index < 0 || index >= due.size() || !due.at(index).Item)
            return {};
        const TScheduleitem &item = *due.at(index).Item;
        const double date = wholeDays(m_context.PlanToday) + day;
        // The date is shown only on the first appointment of a day; later ones leave it null.
        return {FeedValue::integer(day),
                index == 0 ? FeedValue::text(dateText(date)) : FeedValue::null(),
                FeedValue::text(item.Caption), FeedValue::text(item.Text),
                FeedValue::text(item.Tankname)};
    }
};

} // namespace

// ---------------------------------------------------------------------------

struct ReportFeedLinks {
    // The slots through which each master reaches its detail feed; they stay null until the detail
    // has been added.
    ReportFeed *eventDetail = nullptr;
    ReportFeed *scheduleDetail = nullptr;
};

ReportFeeds::ReportFeeds(TReportContext &context) : m_context(context) {
    // The masters reach their detail feeds through these pointers; they are
    // filled once the detail feed exists and live as long as the feeds.
    m_links = std::make_unique<ReportFeedLinks>();
    // Ownership passes to m_feeds; the returned raw pointer stays valid as long as the feeds do.
    auto add = [this](std::unique_ptr<ReportFeed> f) -> ReportFeed * {
        m_feeds.push_back(std::move(f));
        return m_feeds.back().get();
    };
    add(std::make_unique<TankCXN>(context));
    add(std::make_unique<TankWVCXN>(context));
    add(std::make_unique<ApplianceCXN>(context, "TankFILTERCXN", &TTank::Filters));
    add(std::make_unique<ApplianceCXN>(context, "TankPUMPCXN", &TTank::Pumps));
    add(std::make_unique<ApplianceCXN>(context, "TankLIGHTCXN", &TTank::Lights));
    add(std::make_unique<ApplianceCXN>(context, "TankHEATCXN", &TTank::Heaters));
    add(std::make_unique<ApplianceCXN>(context, "TankADDAPPCXN", &TTank::AddAppliances));
    add(std::make_unique<StockCXN>(context, "TankFishCXN", &TTank::Fishdata, false));
    add(std::make_unique<StockCXN>(context, "TankPlantCXN", &TTank::Plantdata, true));
    add(std::make_unique<StockCXN>(context, "TankInvertCXN", &TTank::Invertdata, false));
    add(std::make_unique<NotesCXN>(context));
    add(std::make_unique<FPICXN>(context));
    // The master binds to the slot while it is still null; the next statement fills it. Both are
    // heap-held, so the reference stays valid.
    add(std::make_unique<TankEventCXN>(context, m_links->eventDetail));
    m_links->eventDetail = add(std::make_unique<TankEventDetailCXN>(context));
    add(std::make_unique<TankMeasureCXN>(context));
    add(std::make_unique<TankMeasureDetailCXN>(context));
    add(std::make_unique<CostCXN>(context));
    add(std::make_unique<CostDetailFeed<TIncome>>(context, "IncomeDetailCXN", &TTank::Incomedata));
    add(std::make_unique<CostDetailFeed<TExpense>>(context, "CostDetailCXN", &TTank::Expensedata));
    add(std::make_unique<IncExpReportCXN>(context));
    add(std::make_unique<IncExpReportDetailCXN>(context));
    add(std::make_unique<TankScheduleCXN>(context, m_links->scheduleDetail));
    m_links->scheduleDetail = add(std::make_unique<TankScheduleDetailCXN>(context));
}

ReportFeeds::~ReportFeeds() = default;

// A linear search with an exact, case-sensitive match on the name; the first match is returned.
ReportFeed *ReportFeeds::feed(const QString &name) const {
    for (const auto &f : m_feeds)
        if (f->name() == name)
            return f.get();
    return nullptr;
}

QStringList ReportFeeds::names() const {
    QStringList n;
    for (const auto &f : m_feeds)
        n << f->name();
    return n;
}

QStringList FeedsOfReport(const QString &reportName) {
    // The report name is upper-cased first, so "tankde" and "TankDE" select the same feeds.
    const QString n = reportName.toUpper();
    if (n == QLatin1String("TANKDE"))
        return {"TankCXN",     "TankWVCXN",     "TankFILTERCXN", "TankPUMPCXN",  "TankLIGHTCXN",
                "TankHEATCXN", "TankADDAPPCXN", "TankFishCXN",   "TankPlantCXN", "TankInvertCXN"};
    if (n == QLatin1String("NOTESDE"))
        return {"NotesCXN"};
    if (n == QLatin1String("COSTSDE"))
        return {"CostCXN", "IncomeDetailCXN", "CostDetailCXN"};
    if (n == QLatin1String("EVENTDE"))
        return {"TankEventCXN", "TankEventDetailCXN"};
    if (n == QLatin1String("MEASUREDE"))
        return {"TankMeasureCXN", "TankMeasureDetailCXN"};
    if (n == QLatin1String("FISHDE") || n == QLatin1String("PLANTDE") ||
        n == QLatin1String("INVERTDE"))
        return {"FPICXN"};
    if (n == QLatin1String("SCHEDULEDE"))
        return {"TankScheduleCXN", "TankScheduleDetailCXN"};
    if (n == QLatin1String("INCEXPREPORT"))
        return {"IncExpReportCXN", "IncExpReportDetailCXN"};
    return {};
}

} // namespace korvane
