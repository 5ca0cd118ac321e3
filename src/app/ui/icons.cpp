#include "app/ui/icons.h"

#include "app/ui/drawnicons.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace korvane::ui {

namespace {

// The picture of an icon file drawn at build time, or nullptr.
const DrawnIcon *drawnIcon(const QString &file) {
    for (const DrawnIcon *icon = drawnIconTable; icon->file; ++icon)
        if (file == QLatin1StringView(icon->file))
            return icon;
    return nullptr;
}

// Draws one SVG file. The drawing is read only when the icon is first drawn
// (most commands' icons show in menus that may never open), once, and each
// size and mode is drawn once. At the drawing's own size the picture drawn
// at build time is taken, the same pixels without reading the file. Like
// Qt's own SVG icons, the drawing keeps its proportions inside the size
// asked for, and the other modes (disabled, selected) are made from the
// normal one by the style.
class SvgFileIconEngine final : public QIconEngine {
public:
    SvgFileIconEngine(QString file, const DrawnIcon *drawn)
        : m_file(std::move(file)), m_prepared(drawn) {}

    QIconEngine *clone() const override { return new SvgFileIconEngine(m_file, m_prepared); }
    QString key() const override { return QStringLiteral("korvane-svg-file"); }
    // (Only a valid drawing was drawn at build time.)
    bool isNull() override { return !m_prepared && !renderer().isValid(); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        QSize drawn = ownSize();
        if (!drawn.isNull())
            drawn.scale(size, Qt::KeepAspectRatio);
        return drawn.isEmpty() ? QSize() : drawn;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = QStringLiteral("%1x%2/%3")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode));
        if (const auto it = m_drawn.constFind(key); it != m_drawn.cend())
            return *it;
        const QSize drawn = actualSize(size, mode, state);
        if (drawn.isEmpty())
            return {};
        QPixmap picture;
        if (m_prepared && drawn == ownSize()) {
            picture = QPixmap::fromImage(QImage(m_prepared->pixels, drawn.width(), drawn.height(),
                                                QImage::Format_ARGB32_Premultiplied));
        } else {
            picture = QPixmap(drawn);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            renderer().render(&painter);
        }
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap styled =
                QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!styled.isNull())
                picture = styled;
        }
        m_drawn.insert(key, picture);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    // The size the drawing is made for.
    QSize ownSize() {
        return m_prepared ? QSize(m_prepared->width, m_prepared->height) : renderer().defaultSize();
    }

    QSvgRenderer &renderer() {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_file);
        return *m_renderer;
    }

    QString m_file;
    const DrawnIcon *m_prepared;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<QString, QPixmap> m_drawn;
};

} // namespace

QIcon programIcon(const QString &name) {
    // One drawing per icon, scaled: the tool bar's 22 pixel form is taken
    // where it exists.
    for (int size : {22, 16}) {
        const QString file = QStringLiteral(":/icons/%1/%2.svg").arg(size).arg(name);
        // (A drawing drawn at build time is a compiled-in file.)
        if (const DrawnIcon *drawn = drawnIcon(file))
            return QIcon(new SvgFileIconEngine(file, drawn));
        if (QFileInfo::exists(file))
            return QIcon(new SvgFileIconEngine(file, nullptr));
    }
    return {};
}

} // namespace korvane::ui
