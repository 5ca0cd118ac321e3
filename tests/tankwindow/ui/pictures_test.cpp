/*
 * Checks the picture parts of the aquarium window: fitting and strip geometry, the scrolling
 * thumbnail strip with its descriptions and zoom window, the strips the tank window shows per
 * page, and the picture list editor. Test pictures are built in memory as single-colour JPEGs, so
 * drawn pixels are checked by colour with nearColor, not exact values. The window tests reuse
 * PageTest for settings, locale and scripted message boxes. PicturesTest adds a main window around
 * a strip and drains file choices left queued, and PictureEditorTest routes every modal dialog to
 * onEdit.
 */
#include "app/ui/filedialogs.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "document/tankitems.h"
#include "storage/bexpicture.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/pictureeditdialog.h"
#include "tankwindow/ui/pictureeditor.h"
#include "tankwindow/ui/picturefit.h"
#include "tankwindow/ui/picturepreview.h"
#include "tankwindow/ui/picturestrip.h"
#include "tankwindow/ui/stockpage.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/zoomform.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

using namespace korvane;
using namespace korvane::ui;
using Answer = korvane::UserDialogs::Answer;

namespace {

// A solid RGB32 image of one colour, the source of every test picture.
QImage filled(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A picture record holding a plain picture of that size and colour.
std::unique_ptr<TImageItem> pictureItem(int width, int height, QColor color = Qt::red,
                                        const QString &description = {}) {
    // Stored JPEG-encoded, so decoded pixels only approximate the colour.
    auto item = std::make_unique<TImageItem>();
    item->Jpeg = EncodeJpeg(filled(width, height, color));
    item->Description = description;
    return item;
}

// Each channel may be off by up to 39, which absorbs JPEG and scaling errors while still telling
// the test colours and black apart.
bool nearColor(QRgb pixel, QColor color) {
    return std::abs(qRed(pixel) - color.red()) < 40 &&
           std::abs(qGreen(pixel) - color.green()) < 40 &&
           std::abs(qBlue(pixel) - color.blue()) < 40;
}

TEST(PictureFit, FitsCentredWithTheMarginKeepingTheAspectRatio) {
    struct Case {
        const char *name;
        QSize picture;
        QSize target;
        QRect drawn;
    };
    // Each case keeps a 5-pixel margin. 400x200 into 210x110 fits at half size, 200x100 at (5,5),
    // and 200x400 scales by 100 / 400 to 50x100, centred at x = (210 - 50) / 2 = 80. 4000x3000
    // becomes 133x100 at x = 38, both rounded down, and a square in 110x410 is 100x100 at y = (410
    // - 100) / 2 = 155. An empty picture or an area no larger than the two margins gives a null
    // rect.
    const Case cases[] = {
        {"landscape into a wider area", {400, 200}, {210, 110}, {5, 5, 200, 100}},
        {"portrait", {200, 400}, {210, 110}, {80, 5, 50, 100}},
        {"small picture is enlarged", {20, 10}, {410, 210}, {5, 5, 400, 200}},
        {"large picture is reduced", {4000, 3000}, {210, 110}, {38, 5, 133, 100}},
        {"same ratio fits the height", {200, 100}, {210, 105}, {10, 5, 190, 95}},
        {"tall area", {300, 300}, {110, 410}, {5, 155, 100, 100}},
        {"empty picture", {0, 0}, {210, 110}, {}},
        {"area no larger than the margin", {300, 200}, {10, 10}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitRect(c.picture, c.target), c.drawn);
    }

    // Fit draws into an existing image. The portrait covers columns 80..129 and rows 5..104, so
    // (80,5) is its corner, while (79,55), (130,55) and (105,4) lie just outside and stay black.
    QImage target = filled(210, 110, Qt::black);
    Fit(filled(200, 400, Qt::red), target);
    EXPECT_TRUE(nearColor(target.pixel(105, 55), Qt::red));
    EXPECT_TRUE(nearColor(target.pixel(80, 5), Qt::red));
    EXPECT_TRUE(nearColor(target.pixel(79, 55), Qt::black));
    EXPECT_TRUE(nearColor(target.pixel(130, 55), Qt::black));
    EXPECT_TRUE(nearColor(target.pixel(105, 4), Qt::black));
}

TEST(PictureFit, StripLaysOutThumbnailsFromTheLeft) {
    struct Case {
        const char *name;
        QList<QSize> pictures;
        int width;
        QList<QRect> thumbs;
    };
    // A 300x200 picture gives a 150x100 thumbnail and the next starts 5 pixels after it, at 155
    // and 310, while a portrait gives 50x100 so the next starts at 55. Wider or square pictures
    // are centred on the 100-pixel row: 150x50 at y 25, 150x150 at y -25. The width is 155 per
    // picture of the list, 465 for three, even where one has no image and gets an empty rect.
    const Case cases[] = {
        {"three landscape pictures",
         {{300, 200}, {150, 100}, {600, 400}},
         465,
         {{0, 0, 150, 100}, {155, 0, 150, 100}, {310, 0, 150, 100}}},
        {"portrait, then a wide one centred vertically",
         {{300, 600}, {300, 100}},
         310,
         {{0, 0, 50, 100}, {55, 25, 150, 50}}},
        {"a picture without image takes no room",
         {{300, 200}, {}, {200, 200}},
         465,
         {{0, 0, 150, 100}, {}, {155, -25, 150, 150}}},
        {"empty list", {}, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StripGeometry strip = LayOutStrip(c.pictures);
        EXPECT_EQ(strip.width, c.width);
        EXPECT_EQ(strip.thumbs, c.thumbs);
    }

    // The 50x100 portrait spans x 0..49, and the 150-wide second thumbnail spans 55..204; the gap
    // 50..54, x 205 and anything left of 0 hit nothing (-1).
    const StripGeometry strip = LayOutStrip({{300, 600}, {300, 200}});
    const std::pair<int, int> hits[] = {{0, 0},  {49, 0},  {50, -1},  {54, -1},
                                        {55, 1}, {204, 1}, {205, -1}, {-1, -1}};
    for (const auto &[x, picture] : hits)
        EXPECT_EQ(strip.pictureAt(x), picture) << "x = " << x;
}

class PicturesTest : public test::PageTest {
protected:
    // File dialog choices queued but never taken are used up here so they cannot answer a dialog
    // in the next test.
    void TearDown() override {
        while (FileDialogs::hasQueuedChoices())
            FileDialogs::open(nullptr, {}, {}, {});
        PageTest::TearDown();
    }

    // A strip in a main window, whose status bar takes the descriptions.
    struct StripWindow {
        // The page is owned by the window and the strip by the page, so both go with the window.
        QMainWindow window;
        QWidget *page = new QWidget;
        TPictureStrip *strip = new TPictureStrip(page);
        StripWindow() {
            window.setCentralWidget(page);
            // Creates the status bar the strip's descriptions are read from.
            window.statusBar();
            window.resize(700, 500);
            // The strip sits 250 pixels down the page at its normal height; the zoom is compared
            // with the page, not the strip.
            strip->setGeometry(0, 250, 300, TPictureStrip::NormalHeight);
            window.show();
        }
    };
};

TEST_F(PicturesTest, StripShowsDescriptionsAndZoomsAtTheThumbnails) {
    TKVNImageList pictures;
    pictures.Add(pictureItem(300, 600, Qt::red, QStringLiteral("Neon im Schwarm")));
    pictures.Add(std::make_unique<TImageItem>()); // no image: skipped
    pictures.Add(pictureItem(400, 200, Qt::blue));
    // Only the third picture gets a date with a time, which the zoom status shows.
    pictures.Items(2).Date = toDayNumber(QDate(2026, 3, 14), QTime(10, 30));

    StripWindow w;
    TPictureStrip &strip = *w.strip;
    strip.setPictures(pictures);
    // Three pictures make the strip 465 wide, the empty one still counted; the scroll range is the
    // part beyond the visible width.
    EXPECT_EQ(strip.layout().width, 3 * 155);
    EXPECT_EQ(strip.horizontalScrollBar()->maximum(), 465 - strip.viewport()->width());
    const QImage &drawn = strip.image();
    // The red portrait spans 0..49 and the gap is black at 52. The blue 400x200 is drawn 150 wide
    // from x 55 but is lower than the row, so its top at (130,5) stays black.
    EXPECT_TRUE(nearColor(drawn.pixel(25, 50), Qt::red));
    EXPECT_TRUE(nearColor(drawn.pixel(52, 50), Qt::black));
    EXPECT_TRUE(nearColor(drawn.pixel(130, 50), Qt::blue));
    EXPECT_TRUE(nearColor(drawn.pixel(130, 5), Qt::black)); // above the wide thumbnail

    // Moves the mouse over the canvas at height 50 and returns the status bar text at that moment.
    const auto pointAt = [&](int x) {
        QTest::mouseMove(strip.canvas(), QPoint(x, 50));
        return w.window.statusBar()->currentMessage();
    };
    EXPECT_EQ(pointAt(20), QStringLiteral("Bildbeschreibung: Neon im Schwarm"));
    EXPECT_EQ(pointAt(60), QString()); // picture without description
    // Moving within the same thumbnail keeps the text, moving to the gap clears it, and coming
    // back shows it again.
    EXPECT_EQ(pointAt(30), QStringLiteral("Bildbeschreibung: Neon im Schwarm"));
    EXPECT_EQ(pointAt(52), QString()); // between the thumbnails
    EXPECT_EQ(pointAt(20), QStringLiteral("Bildbeschreibung: Neon im Schwarm"));
    // Leaving the canvas clears the strip's own text.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(strip.canvas(), &leave);
    EXPECT_EQ(w.window.statusBar()->currentMessage(), QString());
    // A message some other code put up after the strip's text is left alone by a later leave.
    w.window.statusBar()->showMessage(QStringLiteral("Besatz ändern"));
    QCoreApplication::sendEvent(strip.canvas(), &leave);
    EXPECT_EQ(w.window.statusBar()->currentMessage(), QStringLiteral("Besatz ändern"));

    // With ResizeImages off the zoom shows the picture at its own size; a click in the gap at 52
    // opens nothing.
    AppSettings().ResizeImages = false;
    QTest::mouseClick(strip.canvas(), Qt::LeftButton, {}, QPoint(52, 50));
    EXPECT_TRUE(!strip.zoomForm() || !strip.zoomForm()->isVisible());

    // x 100 lies in the blue thumbnail. Its index is 2 because the empty picture is counted, and
    // the size is its own 400x200.
    QTest::mouseClick(strip.canvas(), Qt::LeftButton, {}, QPoint(100, 50));
    TZoomForm *zoom = strip.zoomForm();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isVisible());
    // The zoom covers the page the strip sits on, in global coordinates.
    EXPECT_EQ(zoom->geometry(), QRect(w.page->mapToGlobal(QPoint(0, 0)), w.page->size()));
    EXPECT_EQ(zoom->statusPanels(),
              (QStringList{QStringLiteral("Index: 2"), QStringLiteral("Groesse: 400x200"),
                           QStringLiteral("14.03.2026 10:30:00")}));
    EXPECT_EQ(zoom->scrollArea()->widget()->size(), QSize(400, 200));
    QTest::keyClick(zoom, Qt::Key_Escape);
    EXPECT_FALSE(zoom->isVisible());
}

// Thumbnails are decoded as they come into view: scrolling shows the
// pictures at the far end, and a new list replaces every one of them.
TEST_F(PicturesTest, StripPaintsTheThumbnailsScrolledIntoViewAndReplacesThemWithANewList) {
    const QColor colors[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
    // Eight pictures, their colours in turn from colors[first].
    const auto fill = [&](TKVNImageList &pictures, int first) {
        for (int i = 0; i < 8; ++i)
            pictures.Add(pictureItem(300, 200, colors[(first + i) % 4]));
    };
    // fromGreen starts two colours later than fromRed, so no position shows the same colour in
    // both lists.
    TKVNImageList fromRed, fromGreen;
    fill(fromRed, 0);
    fill(fromGreen, 2);
    StripWindow w;
    TPictureStrip &strip = *w.strip;
    // The colour shown at x of the visible part of the strip.
    const auto shownAt = [&](int x) { return strip.viewport()->grab().toImage().pixel(x, 50); };

    // The thumbnails in view are drawn at once: red at 0..149, blue at 155..304.
    strip.setPictures(fromRed);
    EXPECT_TRUE(nearColor(shownAt(75), Qt::red));
    EXPECT_TRUE(nearColor(shownAt(230), Qt::blue));
    QScrollBar *bar = strip.horizontalScrollBar();
    // Scrolled to the end, picture 7 (yellow, colors[7 % 4]) has its centre at 1160 - value on
    // screen, and picture 6 (green) sits 155 pixels left of it.
    bar->setValue(bar->maximum());
    // The last thumbnail spans 1085..1234 of the strip.
    EXPECT_TRUE(nearColor(shownAt(1160 - bar->value()), Qt::yellow));
    EXPECT_TRUE(nearColor(shownAt(1160 - 155 - bar->value()), Qt::green));

    // A new list resets the scroll to 0 and redraws: green, colors[2], at the start.
    strip.setPictures(fromGreen);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(nearColor(shownAt(75), Qt::green));
    bar->setValue(bar->maximum());
    // Picture 7 of fromGreen is colors[(2 + 7) % 4], blue.
    EXPECT_TRUE(nearColor(shownAt(1160 - bar->value()), Qt::blue));
    // The whole strip as drawn holds every thumbnail of the new list.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(nearColor(strip.image().pixel(i * 155 + 75, 50), colors[(2 + i) % 4]))
            << "picture " << i;
}

TEST_F(PicturesTest, ZoomFitsIntoThePageOrScrollsAPictureOfItsOwnSize) {
    TKVNImageList pictures;
    pictures.Add(pictureItem(2000, 500, Qt::green));
    StripWindow w;
    w.strip->setPictures(pictures);

    // With ResizeImages on, the 2000x500 picture is fitted into the page area.
    AppSettings().ResizeImages = true;
    w.strip->ShowZoom(10);
    TZoomForm *zoom = w.strip->zoomForm();
    ASSERT_NE(zoom, nullptr);
    QWidget *shown = zoom->scrollArea()->widget();
    // The picture area is the page less 50 pixels of height; the picture
    // is fitted into it: 690 x 172 centred.
    const QSize area = w.page->size() - QSize(0, 50);
    // The area must be taller than the fitted picture's 172 rows so there is black above and below
    // it.
    ASSERT_GT(area.height(), 200);
    EXPECT_EQ(shown->size(), area);
    const QImage fitted = static_cast<QLabel *>(shown)->pixmap().toImage();
    // The picture rows run from about middle - 86 to middle + 86, so middle - 84 is inside and
    // middle - 90 above. x 6 is just past the 5-pixel margin, and x 3 is in it.
    const int middle = area.height() / 2;
    EXPECT_TRUE(nearColor(fitted.pixel(350, middle), Qt::green));
    EXPECT_TRUE(nearColor(fitted.pixel(6, middle - 84), Qt::green));
    EXPECT_TRUE(nearColor(fitted.pixel(350, middle - 90), Qt::black));
    EXPECT_TRUE(nearColor(fitted.pixel(3, middle), Qt::black));
    // A fitted picture needs no horizontal scrolling.
    EXPECT_EQ(zoom->scrollArea()->horizontalScrollBar()->maximum(), 0);
    // A click beside the fitted picture closes the window as well.
    QTest::mouseClick(zoom->scrollArea()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(zoom->isVisible());

    // Off again, the same label takes the picture's own 2000x500, wider than the page, so the area
    // scrolls.
    AppSettings().ResizeImages = false;
    w.strip->ShowZoom(10);
    EXPECT_EQ(shown->size(), QSize(2000, 500));
    QScrollBar *bar = zoom->scrollArea()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // One wheel notch down, -120, moves the zoom to the right.
    QWheelEvent down(QPointF(5, 5), zoom->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(zoom->scrollArea()->viewport(), &down);
    EXPECT_GT(bar->value(), 0);
    // A click on the picture itself closes the zoom too.
    QTest::mouseClick(shown, Qt::LeftButton);
    EXPECT_FALSE(zoom->isVisible());
}

TEST_F(PicturesTest, WheelScrollsTheStripByTwentyPixelsAStep) {
    TKVNImageList pictures;
    for (int i = 0; i < 8; ++i)
        pictures.Add(pictureItem(300, 200));
    StripWindow w;
    w.strip->setPictures(pictures);
    // Eight pictures span 1240 pixels, far wider than the 300-pixel strip.
    ASSERT_GT(w.strip->horizontalScrollBar()->maximum(), 60);
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(5, 5), w.strip->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.strip->viewport(), &event);
        return w.strip->horizontalScrollBar()->value();
    };
    // Each 120 of delta moves 20 pixels, negative to the right: -240 gives 40, then +120 goes back
    // to 20.
    EXPECT_EQ(wheel(-240), 40);
    EXPECT_EQ(wheel(120), 20);

    // Collapsing sets the height to 0 and expanding restores NormalHeight.
    w.strip->setCollapsed(true);
    EXPECT_EQ(w.strip->height(), 0);
    w.strip->setCollapsed(false);
    EXPECT_EQ(w.strip->height(), TPictureStrip::NormalHeight);
    // After clearPictures the layout is empty and no x hits a picture.
    w.strip->clearPictures();
    EXPECT_EQ(w.strip->layout().width, 0);
    EXPECT_EQ(w.strip->layout().pictureAt(10), -1);
}

TEST_F(PicturesTest, TankWindowShowsTheStripsOfItsPagesAndScrollsThemWithTheWheel) {
    TTankform form(nullptr);
    form.newDocument(QStringLiteral("UNBENANNT1"));
    for (int i = 0; i < 8; ++i)
        form.tank().Imagelist.Add(pictureItem(300, 200));
    // One species with a portrait described "Neon" and a landscape, and one stock entry under it.
    TFPIItem &fish = form.tank().Fishdata.Add(std::make_unique<TFPIItem>(0));
    fish.LatName = QStringLiteral("Paracheirodon innesi");
    fish.Imagelist.Add(pictureItem(300, 600, Qt::red, QStringLiteral("Neon")));
    fish.Imagelist.Add(pictureItem(300, 200));
    fish.StockList.Add();
    form.resize(900, 600);
    form.show();
    form.ShowTankSheet();

    TPictureStrip *tankStrip = form.pictureStrip(TTankform::TankPage);
    ASSERT_NE(tankStrip, nullptr);
    EXPECT_EQ(tankStrip->layout().width, 8 * 155);
    EXPECT_EQ(tankStrip->height(), TPictureStrip::NormalHeight);
    // The wheel goes to the window, not the strip, and still scrolls the tank page's strip at 20
    // pixels per 120: -360 gives 60.
    const auto wheelOverWindow = [&](int delta) {
        QWheelEvent event(QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&form, &event);
    };
    wheelOverWindow(-360);
    EXPECT_EQ(tankStrip->horizontalScrollBar()->value(), 60);
    wheelOverWindow(120);
    EXPECT_EQ(tankStrip->horizontalScrollBar()->value(), 40);

    // On the stock page the first tree row is current and it is not a species, so the strip is
    // collapsed and empty.
    form.setCurrentPage(TTankform::StockPage);
    TPictureStrip *stockStrip = form.pictureStrip(TTankform::StockPage);
    ASSERT_EQ(stockStrip, form.stockPage()->strip());
    QTreeWidget *tree = form.stockPage()->tree();
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_TRUE(stockStrip->isCollapsed());
    EXPECT_EQ(stockStrip->layout().width, 0);

    // topLevelItem(0), child(0), child(0) is the species; selecting it opens the strip with its
    // portrait at 50x100 and its landscape from 55.
    QTreeWidgetItem *species = tree->topLevelItem(0)->child(0)->child(0);
    tree->setCurrentItem(species);
    EXPECT_FALSE(stockStrip->isCollapsed());
    EXPECT_EQ(stockStrip->layout().thumbs, (QList<QRect>{{0, 0, 50, 100}, {55, 0, 150, 100}}));
    // x 10 lies in the portrait, whose description comes with the prefix.
    EXPECT_EQ(stockStrip->descriptionAt(10), QStringLiteral("Bildbeschreibung: Neon"));
    tree->setCurrentItem(species->child(0)); // the stock entry shows the species' pictures
    EXPECT_EQ(stockStrip->layout().thumbs.size(), 2);

    // x 60 is in the second thumbnail, which starts at 55, so the zoom shows index 1.
    stockStrip->ShowZoom(60);
    TZoomForm *zoom = stockStrip->zoomForm();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isVisible());
    EXPECT_EQ(zoom->statusPanels().first(), QStringLiteral("Index: 1"));
    // Selecting another group hides the zoom and collapses the strip again.
    tree->setCurrentItem(tree->topLevelItem(0)->child(1)); // group "Pflanzen"
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_TRUE(stockStrip->isCollapsed());

    tree->setCurrentItem(species);
    stockStrip->ShowZoom(10);
    EXPECT_TRUE(zoom->isVisible());
    // Changing the page also hides a shown zoom.
    form.setCurrentPage(TTankform::TankPage);
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_EQ(form.pictureStrip(TTankform::EventsPage), form.eventsPage()->strip());
    // The costs page has no strip.
    EXPECT_EQ(form.pictureStrip(TTankform::CostsPage), nullptr);
}

// The editor on a working list; "Bild bearbeiten" is answered by onEdit.
class PictureEditorTest : public PicturesTest {
protected:
    void SetUp() override {
        PicturesTest::SetUp();
        // Every modal dialog here is expected to be a TPictureEditDialog; each is counted in
        // editDialogs and filled by onEdit when set, otherwise it returns with its unchanged
        // result.
        setDialogRunner([this](QDialog &dialog) {
            auto *edit = dynamic_cast<TPictureEditDialog *>(&dialog);
            EXPECT_NE(edit, nullptr);
            ++editDialogs;
            if (edit && onEdit)
                onEdit(*edit);
            return dialog.result();
        });
        // The editor works on working itself; test bodies add to it before filling the list box.
        editor.setPictures(&working);
    }

    // Writes a yellow picture into the temporary installation, creating its folders, and returns
    // the full path.
    QString writePicture(const QString &name, int width, int height) {
        const QString file = home.path(name);
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(filled(width, height, Qt::yellow).save(file));
        return file;
    }

    TKVNImageList working;
    TPictureEditor editor;
    std::function<void(TPictureEditDialog &)> onEdit;
    int editDialogs = 0;
};

TEST_F(PictureEditorTest, NewPictureIsLoadedNamedAndAppended) {
    // Fixes today's date so the new picture's date can be checked; it is reset right after the
    // click.
    setTodayOverride(QDate(2026, 3, 14));
    working.Add(pictureItem(100, 50));
    editor.FillImageListBox();
    const QString file = writePicture(QStringLiteral("bilder/neon.jpg"), 60, 30);
    // A separate settings object serves only as the counter for new picture numbers, starting at
    // 116.
    TSettings counter;
    counter.EventimagesIndex = 116;
    editor.setNumbering(&counter);

    onEdit = [](TPictureEditDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bild bearbeiten"));
        EXPECT_EQ(dialog.dateEdit()->date(), QDate(2026, 3, 14));
        EXPECT_TRUE(dialog.nameEdit()->text().isEmpty());
        EXPECT_EQ(dialog.preview()->image().size(), QSize(60, 30));
        dialog.nameEdit()->setText(QStringLiteral("Neon"));
        dialog.descriptionEdit()->setPlainText(QStringLiteral("Im Schwarm"));
        dialog.saveButton()->click();
    };
    // The file dialog is answered with the written file; the edit dialog then opens on its 60x30
    // content with today's date and no name.
    FileDialogs::queueChoice({file, 1});
    editor.newButton()->click();
    setTodayOverride(QDate());

    ASSERT_EQ(working.Count(), 2);
    const TImageItem &added = working.Items(1);
    EXPECT_EQ(added.Name, QStringLiteral("Neon"));
    EXPECT_EQ(added.Description, QStringLiteral("Im Schwarm"));
    EXPECT_EQ(added.FileName, file);
    EXPECT_EQ(added.Date, toDayNumber(QDate(2026, 3, 14)));
    // The new number is counter + 1, stored both in the picture and back in the counter.
    EXPECT_EQ(added.ImageIndex, 117);
    EXPECT_EQ(counter.EventimagesIndex, 117);
    // The folder of the chosen file is remembered, with a trailing slash.
    EXPECT_EQ(AppSettings().OpenImageDialogInitialdir, home.path(QStringLiteral("bilder/")));
    EXPECT_EQ(editor.currentIndex(), 1);
    // Details: position 2 with the number 117 in brackets, date with time, name, file and
    // description.
    EXPECT_EQ(editor.details(),
              (QStringList{QStringLiteral("2 (117)"), QStringLiteral("14.03.2026 00:00:00"),
                           QStringLiteral("Neon"), file, QStringLiteral("Im Schwarm")}));

    // Abbrechen in "Bild bearbeiten" adds nothing and takes no number.
    onEdit = [](TPictureEditDialog &dialog) { dialog.cancelButton()->click(); };
    // Cancelling adds nothing and leaves the counter at 117.
    FileDialogs::queueChoice({file, 1});
    editor.newButton()->click();
    EXPECT_EQ(working.Count(), 2);
    EXPECT_EQ(counter.EventimagesIndex, 117);
}

TEST_F(PictureEditorTest, FileThatGivesNoPictureIsReportedAndAddsNothing) {
    home.writeFile(QStringLiteral("kaputt.jpg"), "not a picture");
    const QString other = writePicture(QStringLiteral("bild.png"), 10, 10);
    // Unreadable content, a picture written by writePicture and a file that does not exist are
    // each expected to give one warning naming the file, with no edit dialog and no row.
    for (const QString &file :
         {home.path(QStringLiteral("kaputt.jpg")), other, home.path(QStringLiteral("fehlt.jpg"))}) {
        SCOPED_TRACE(file.toStdString());
        // Cleared each round so each file's warning is counted on its own.
        dialogs.clear();
        FileDialogs::queueChoice({file, 1});
        editor.newButton()->click();
        EXPECT_EQ(working.Count(), 0);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().first().kind, test::FakeUserDialogs::Kind::Warn);
        EXPECT_TRUE(dialogs.texts().first().startsWith(
            QStringLiteral("Das Bild %1 konnte nicht geladen werden.").arg(file)));
    }
    EXPECT_EQ(editDialogs, 0);
    EXPECT_EQ(editor.list()->count(), 0);
}

TEST_F(PictureEditorTest, RowsAreSelectedMovedEditedAndDeleted) {
    working.Add(pictureItem(300, 200, Qt::red));
    working.Add(pictureItem(100, 400, Qt::green));
    working.Add(pictureItem(300, 200, Qt::blue));
    working.Items(1).Name = QStringLiteral("Grün");
    working.Items(1).ImageIndex = 17;
    // Fills the rows and selects row 0.
    editor.FillImageListBox(0);

    // Rows are as high as their thumbnails plus 10 pixels.
    EXPECT_EQ(editor.list()->visualItemRect(editor.list()->item(0)).height(), 110);
    EXPECT_EQ(editor.list()->visualItemRect(editor.list()->item(1)).height(), 110);

    // The first row cannot move up; a picture with no data shows position 1, number 0 and
    // placeholder texts.
    EXPECT_FALSE(editor.upButton()->isEnabled());
    EXPECT_TRUE(editor.downButton()->isEnabled());
    EXPECT_EQ(editor.details(),
              (QStringList{QStringLiteral("1 (0)"), QStringLiteral("Kein Datum"),
                           QStringLiteral("Kein Name"), QStringLiteral("Kein Name"),
                           QStringLiteral("Keine Beschreibung")}));

    // Row 1 shows number 17; moving it up swaps it with the red one and the selection follows.
    editor.setCurrentIndex(1);
    EXPECT_EQ(editor.details().at(0), QStringLiteral("2 (17)"));
    EXPECT_TRUE(editor.upButton()->isEnabled());
    editor.upButton()->click();
    EXPECT_EQ(working.Items(0).Name, QStringLiteral("Grün"));
    EXPECT_EQ(editor.currentIndex(), 0);
    EXPECT_FALSE(editor.upButton()->isEnabled());
    // The last row cannot move down, and the preview shows its blue picture.
    editor.setCurrentIndex(2);
    EXPECT_FALSE(editor.downButton()->isEnabled());
    EXPECT_TRUE(nearColor(editor.preview()->image().pixel(5, 5), Qt::blue));

    onEdit = [](TPictureEditDialog &dialog) {
        dialog.descriptionEdit()->setPlainText(QStringLiteral("Blau"));
        dialog.saveButton()->click();
    };
    // The dialog's description is written to the picture at row 2 and the details refresh.
    editor.editButton()->click();
    EXPECT_EQ(working.Items(2).Description, QStringLiteral("Blau"));
    EXPECT_EQ(editor.details().at(4), QStringLiteral("Blau"));

    // No keeps all three; the Yes after it deletes row 2, the blue one.
    dialogs.answerNext(Answer::No);
    editor.deleteButton()->click();
    EXPECT_EQ(working.Count(), 3);
    dialogs.answerNext(Answer::Yes);
    editor.deleteButton()->click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Soll dieses Bild gelöscht werden?"));
    ASSERT_EQ(working.Count(), 2);
    EXPECT_EQ(working.Items(1).Name, QString()); // the red one stays
    // The selection then stands on row 0.
    EXPECT_EQ(editor.currentIndex(), 0);

    // Without a list, new and delete are disabled and the preview is empty.
    editor.setPictures(nullptr);
    EXPECT_FALSE(editor.newButton()->isEnabled());
    EXPECT_FALSE(editor.deleteButton()->isEnabled());
    EXPECT_TRUE(editor.preview()->image().isNull());
}

} // namespace
