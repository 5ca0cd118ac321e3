/*
 * Fills a tank with twenty years of data for the benchmarks and renders the JPEG photos it uses.
 * fillTwentyYears adds 50 photos, one scheduled appliance in each of four groups, 300 species with
 * two stock entries each, 7,300 daily events with twelve measured values, a water change every
 * seventh day, and 200 expenses. samplePhoto draws a gradient with forty ellipses and encodes it
 * as JPEG. Its seed shifts the colours and the ellipse positions, so the images differ from seed
 * to seed.
 */
#include "support/twentyyears.h"

#include "document/tank.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace korvane::bench {

namespace {} // namespace

// Every date below counts from the same base of 38000, so photos, species, events and expenses all
// fall in one span.
void fillTwentyYears(TTank &tank) {
    tank.Name = QStringLiteral("Großes Becken");
    tank.Date = 38000;
    tank.Width = 200;
    tank.Height = 60;
    tank.Depth = 70;
    tank.Volume = 840;
    // Photos are 146 days apart, and 50 × 146 = 7,300. They spread over the same span as the daily
    // events, with the last at 38000 + 49 × 146 = 45154.
    for (int i = 0; i < 50; ++i) {
        TImageItem &picture = tank.Imagelist.Add();
        picture.Date = 38000 + i * 146;
        picture.Name = QStringLiteral("Bild %1").arg(i);
        picture.Description = QStringLiteral("Ansicht von vorn, Pflanzen nach dem Rückschnitt");
        picture.Jpeg = samplePhoto(i);
    }
    for (TAppliance *group : {&tank.Filters, &tank.Pumps, &tank.Lights, &tank.Heaters}) {
        TApplianceitem &a = group->Add();
        a.Date = 38000;
        a.Name = QStringLiteral("Gerät");
        a.Change = 30;
        a.Qty = 1;
        a.Schedule = true;
    }
    // Species go round-robin into the three lists, 100 each. The kind given to TFPIItem matches
    // the chosen list.
    for (int s = 0; s < 300; ++s) {
        TFPI &list = s % 3 == 0 ? tank.Fishdata : s % 3 == 1 ? tank.Plantdata : tank.Invertdata;
        TFPIItem &species = list.Add(std::make_unique<TFPIItem>(s % 3));
        species.LatName = QStringLiteral("Species latinus %1").arg(s);
        species.ComName = QStringLiteral("Gemeiner Zierfisch %1").arg(s);
        species.LatFam = QStringLiteral("Cyprinidae");
        species.Origin = QStringLiteral("Südostasien, stehende und langsam fließende Gewässer");
        species.Food = QStringLiteral("Flockenfutter, Lebendfutter, Frostfutter");
        species.Keep = QStringLiteral("In Gruppen ab zehn Tieren, dichte Bepflanzung");
        // Only the first link entry and the first two keeping ranges are filled.
        species.URLDATA[0] = {QStringLiteral("Artbeschreibung"),
                              QStringLiteral("http://example.org/arten/%1").arg(s)};
        species.wvKEEP[0] = {6.0L, 7.5L, 0};
        species.wvKEEP[1] = {22, 27, 1};
        // Stock dates are 38000 + s × 20 + k, so species 299 gets 43980 and 43981.
        for (int k = 0; k < 2; ++k) {
            TStockListItem &stock = species.StockList.Add();
            stock.Date = 38000 + s * 20 + k;
            stock.Origin = QStringLiteral("Fachhandel");
            stock.mQty = 3;
            stock.fQty = 4;
            stock.mPrice = 2.5;
            stock.fPrice = 2.5;
            stock.mLength = 3;
            stock.fLength = 3.5;
        }
    }
    // There is one event per day. Value v is 6.8 + v + (day % 17) / 10, so it cycles in 0.1 steps
    // over 17 days: day 20, value 0 gives 20 % 17 = 3, which is 7.1. Days 0, 7, … 7294 carry a
    // water change, which makes 1,043 events.
    for (int day = 0; day < 7300; ++day) {
        TEventItem &event = tank.Eventdata.Add();
        event.Date = 38000 + day;
        event.Time = 0.75;
        event.Name = QStringLiteral("Messung");
        for (int v = 0; v < 12; ++v)
            event.Values[static_cast<std::size_t>(v)] = 6.8L + v + (day % 17) / 10.0L;
        if (day % 7 == 0) {
            TUsereventItem &change = event.UserEvents.Add();
            change.EventIndex = EventWaterChange;
            change.Caption = QStringLiteral("Wasserwechsel");
            change.Wateramount = 250;
        }
    }
    // Expenses are 36 days apart, so the last, at 38000 + 199 × 36 = 45164, still falls within the
    // event span.
    for (int i = 0; i < 200; ++i) {
        TCostItem &expense = tank.Expensedata.Add();
        expense.Date = 38000 + i * 36;
        expense.Amount = 19.95L;
        expense.Text = QStringLiteral("Futter");
    }
}

// Hues come from seed × 7 and seed × 13 modulo 360; seed 3 gives 21 and 39.
QByteArray samplePhoto(int seed) {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 800, 600);
    gradient.setColorAt(0, QColor::fromHsv(seed * 7 % 360, 200, 200));
    gradient.setColorAt(1, QColor::fromHsv(seed * 13 % 360, 150, 90));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 40; ++i)
        painter.drawEllipse((i * 37 + seed) % 760, (i * 53 + seed) % 560, 30 + i, 20 + i);
    // The painter is ended before the image is encoded, so all drawing has been applied to it.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace korvane::bench
