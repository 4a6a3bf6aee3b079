// drawimages FOLDER: draws the program's pictures into FOLDER: the background picture
// ballontee.jpg (a golf ball on a tee), the logo newlogo.jpg, the window icon roreve4.png, the
// about box's driver.jpg, the eight local-course pictures course1.jpg to course8.jpg, the
// statistics window's icon golfclub.png and the hole seen from its tee, holelayout256.png, round
// which the hole analysis counts its misses.
// Built with the tools but not run by the build; its outputs are kept in images/.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

const QColor fairway(0, 102, 0);

// A golf ball: shaded sphere with rows of dimples, lit from the upper left.
void ball(QPainter& p, QPointF c, qreal r)
{
    QRadialGradient shade(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    shade.setColorAt(0, QColor(255, 255, 255));
    shade.setColorAt(0.55, QColor(236, 238, 236));
    shade.setColorAt(1, QColor(150, 158, 152));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r * 0.97, r * 0.97);
    p.setClipPath(clip);
    const qreal step = r / 5.2;
    for (int row = -6; row <= 6; ++row) {
        const qreal y = c.y() + row * step;
        const qreal half = std::sqrt(std::max<qreal>(0, r * r - (y - c.y()) * (y - c.y())));
        for (int col = -7; col <= 7; ++col) {
            const qreal x = c.x() + col * step + ((row & 1) ? step / 2 : 0);
            if (std::abs(x - c.x()) > half)
                continue;
            // Dimples flatten towards the rim, as on a sphere.
            const qreal dx = (x - c.x()) / r, dy = (y - c.y()) / r;
            const qreal depth = std::sqrt(std::max<qreal>(0.05, 1 - dx * dx - dy * dy));
            const qreal d = step * 0.36;
            p.setBrush(QColor(120, 128, 122, int(70 * depth)));
            p.drawEllipse(QPointF(x + d * 0.15, y + d * 0.15), d * (0.6 + 0.4 * depth), d * depth);
        }
    }
    p.restore();
}

// A flag: its pole rising from foot, the pennant at the top.
void flag(QPainter& p, QPointF foot, qreal height, qreal pennant, const QPen& pole)
{
    p.setPen(pole);
    p.drawLine(foot, foot - QPointF(0, height));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    const QPointF top = foot + QPointF(pole.widthF() / 2, -height);
    p.drawPolygon(QPolygonF{top, top + QPointF(pennant, pennant * 0.3), top + QPointF(0, pennant * 0.6)});
}

// A wooden tee standing on the ground line, its cup at top.
void tee(QPainter& p, QPointF top, qreal height)
{
    QLinearGradient wood(top.x() - 20, 0, top.x() + 20, 0);
    wood.setColorAt(0, QColor(150, 96, 40));
    wood.setColorAt(0.4, QColor(222, 170, 100));
    wood.setColorAt(1, QColor(130, 80, 30));
    QPainterPath path;
    path.moveTo(top + QPointF(-34, 0));
    path.quadTo(top + QPointF(0, 16), top + QPointF(34, 0));
    path.lineTo(top + QPointF(8, 22));
    path.lineTo(top + QPointF(6, height));
    path.lineTo(top + QPointF(0, height + 12));
    path.lineTo(top + QPointF(-6, height));
    path.lineTo(top + QPointF(-8, 22));
    path.closeSubpath();
    p.setPen(QPen(QColor(100, 60, 20), 1.2));
    p.setBrush(wood);
    p.drawPath(path);
}

QImage background()
{
    QImage img(800, 576, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(190, 220, 240));
    p.fillRect(img.rect(), sky);
    // Distant tree line and rolling fairway.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 40));
    QPainterPath trees;
    trees.moveTo(0, 250);
    for (int x = 0; x <= 800; x += 20)
        trees.lineTo(x, 232 - 14 * std::sin(x / 37.0) - 8 * std::sin(x / 11.0));
    trees.lineTo(800, 270);
    trees.lineTo(0, 270);
    p.drawPath(trees);
    QLinearGradient grass(0, 250, 0, 576);
    grass.setColorAt(0, QColor(60, 150, 60));
    grass.setColorAt(1, fairway);
    QPainterPath land;
    land.moveTo(0, 262);
    land.cubicTo(250, 240, 520, 275, 800, 252);
    land.lineTo(800, 576);
    land.lineTo(0, 576);
    p.setBrush(grass);
    p.drawPath(land);
    // Mowing stripes.
    for (int i = 0; i < 9; ++i) {
        QPainterPath stripe;
        const qreal x0 = 400 + (i - 4.5) * 40, x1 = 400 + (i - 4.5) * 260;
        stripe.moveTo(x0, 262);
        stripe.lineTo(x0 + 20, 262);
        stripe.lineTo(x1 + 130, 576);
        stripe.lineTo(x1, 576);
        p.setBrush(QColor(255, 255, 255, i % 2 ? 14 : 0));
        p.drawPath(stripe);
    }
    // A green with its flag in the distance.
    p.setBrush(QColor(90, 180, 80));
    p.drawEllipse(QPointF(170, 268), 70, 10);
    flag(p, QPointF(178, 268), 62, 27, QPen(QColor(240, 240, 240), 2));
    // The ball on its tee in the foreground, with its shadow on the grass.
    p.setBrush(QColor(0, 40, 0, 90));
    p.drawEllipse(QPointF(430, 520), 90, 14);
    tee(p, QPointF(420, 404), 112);
    ball(p, QPointF(420, 338), 72);
    return img;
}

QImage logo()
{
    QImage img(480, 290, QImage::Format_RGB32);
    img.fill(fairway);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF panel(6, 6, 468, 278);
    QLinearGradient cream(0, 0, 0, 290);
    cream.setColorAt(0, QColor(252, 248, 232));
    cream.setColorAt(1, QColor(232, 224, 196));
    p.setPen(QPen(QColor(196, 160, 60), 5));
    p.setBrush(cream);
    p.drawRoundedRect(panel, 18, 18);
    // Flag, hole and ball.
    flag(p, QPointF(70, 150), 110, 50, QPen(QColor(60, 60, 60), 3));
    p.setBrush(fairway);
    p.drawEllipse(QPointF(76, 156), 46, 10);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(70, 154), 9, 4);
    ball(p, QPointF(104, 140), 13);
    QFont big(QStringLiteral("DejaVu Serif"), 48, QFont::Bold);
    p.setFont(big);
    p.setPen(fairway);
    p.drawText(QRectF(140, 46, 330, 90), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Parloom"));
    QFont small(QStringLiteral("DejaVu Sans"), 24);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(small);
    p.setPen(QColor(70, 70, 50));
    p.drawText(QRectF(144, 128, 330, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Golf Tracking"));
    p.setPen(QPen(QColor(196, 160, 60), 2));
    p.drawLine(QPointF(40, 196), QPointF(440, 196));
    QFont line(QStringLiteral("DejaVu Sans"), 13, QFont::Normal, true);
    p.setFont(line);
    p.setPen(QColor(70, 70, 50));
    p.drawText(QRectF(20, 206, 440, 60), Qt::AlignCenter,
               QStringLiteral("Your rounds, your handicap, your game"));
    return img;
}

QImage icon()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 60, 0), 2));
    p.setBrush(fairway);
    p.drawEllipse(QPointF(32, 32), 30, 30);
    flag(p, QPointF(26, 48), 36, 19, QPen(QColor(240, 240, 240), 2.5));
    ball(p, QPointF(40, 44), 8);
    return img;
}

// A par 4 from above: the tee at the bottom, the fairway rising to a green near the top, in rough.
// The hole analysis lays its miss counters round the green (long above it, short below) and its
// drive misses beside the fairway, so the green stands clear of the picture's edges.
QImage holelayout()
{
    QImage img(200, 210, QImage::Format_RGB32);
    img.fill(QColor(38, 100, 38));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Trees along both sides.
    p.setBrush(QColor(20, 66, 28));
    for (int y = 8; y < 210; y += 22) {
        p.drawEllipse(QPointF(8, y), 11, 11);
        p.drawEllipse(QPointF(192, y + 11), 11, 11);
    }
    QPainterPath fw;
    fw.moveTo(74, 206);
    fw.cubicTo(66, 160, 84, 130, 78, 84);
    fw.lineTo(122, 84);
    fw.cubicTo(118, 130, 134, 160, 126, 206);
    fw.closeSubpath();
    p.setBrush(QColor(92, 170, 74));
    p.drawPath(fw);
    p.setClipPath(fw);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 255, 255, i % 2 ? 16 : 0));
        p.drawRect(QRectF(60, 92 + i * 19, 80, 10));
    }
    p.setClipping(false);
    p.setBrush(QColor(70, 150, 60));
    p.drawEllipse(QPointF(100, 60), 38, 29);
    p.setBrush(QColor(128, 212, 104));
    p.drawEllipse(QPointF(100, 60), 33, 24);
    p.setBrush(QColor(228, 212, 160));
    p.drawEllipse(QPointF(62, 88), 11, 7);
    p.drawEllipse(QPointF(140, 34), 9, 6);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(104, 63), 3, 2);
    flag(p, QPointF(104, 63), 30, 14, QPen(QColor(240, 240, 240), 1.5));
    p.setBrush(QColor(120, 190, 96));
    p.drawRoundedRect(QRectF(88, 190, 24, 12), 3, 3);
    return img;
}

// An iron leaning over a ball.
QImage golfclub()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 4), QPointF(24, 46));
    p.setPen(QPen(QColor(20, 20, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 4), QPointF(42, 12)); // the grip
    QLinearGradient steel(8, 44, 30, 58);
    steel.setColorAt(0, QColor(235, 238, 240));
    steel.setColorAt(1, QColor(130, 138, 145));
    QPainterPath head;
    head.moveTo(22, 42);
    head.lineTo(28, 48);
    head.quadTo(24, 58, 10, 58);
    head.quadTo(4, 56, 6, 50);
    head.closeSubpath();
    p.setPen(QPen(QColor(70, 75, 80), 1.2));
    p.setBrush(steel);
    p.drawPath(head);
    ball(p, QPointF(46, 52), 9);
    return img;
}

// A driver resting against the sky above a fairway, for the about box (portrait).
QImage driver()
{
    QImage img(150, 230, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(60, 120, 195));
    sky.setColorAt(1, QColor(200, 225, 245));
    p.fillRect(img.rect(), sky);
    QLinearGradient grass(0, 150, 0, 230);
    grass.setColorAt(0, QColor(70, 160, 70));
    grass.setColorAt(1, fairway);
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    QPainterPath land;
    land.moveTo(0, 160);
    land.cubicTo(50, 148, 100, 170, 150, 155);
    land.lineTo(150, 230);
    land.lineTo(0, 230);
    p.drawPath(land);
    // Grip, shaft and the club head at the foot.
    p.setPen(QPen(QColor(40, 40, 40), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 14), QPointF(60, 58));
    p.setPen(QPen(QColor(190, 194, 200), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 58), QPointF(84, 190));
    QPainterPath head;
    head.moveTo(80, 184);
    head.cubicTo(92, 176, 128, 180, 134, 196);
    head.cubicTo(138, 210, 112, 216, 88, 208);
    head.cubicTo(76, 204, 72, 192, 80, 184);
    QLinearGradient metal(80, 180, 134, 214);
    metal.setColorAt(0, QColor(70, 70, 80));
    metal.setColorAt(0.5, QColor(150, 150, 165));
    metal.setColorAt(1, QColor(30, 30, 40));
    p.setPen(QPen(QColor(20, 20, 25), 1.2));
    p.setBrush(metal);
    p.drawPath(head);
    ball(p, QPointF(40, 204), 11);
    return img;
}

// A hole of a local course: fairway, green and flag, with water or sand and the course's name.
QImage course(int n, const QString& name)
{
    QImage img(150, 100, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int hue = (n * 37) % 60;
    QLinearGradient sky(0, 0, 0, 40);
    sky.setColorAt(0, QColor::fromHsv(205 + hue / 3, 150, 210));
    sky.setColorAt(1, QColor::fromHsv(200, 60, 245));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(110 + hue / 2, 170, 90));
    QPainterPath trees;
    trees.moveTo(0, 44);
    for (int x = 0; x <= 150; x += 6)
        trees.lineTo(x, 36 - 5 * std::sin((x + n * 13) / 9.0) - 3 * std::sin(x / 4.0 + n));
    trees.lineTo(150, 50);
    trees.lineTo(0, 50);
    p.drawPath(trees);
    p.setBrush(QColor::fromHsv(105 + hue / 3, 160, 120));
    p.drawRect(QRectF(0, 44, 150, 56));
    // The fairway winds towards the green.
    QPainterPath way;
    way.moveTo(20 + 6 * n, 100);
    way.cubicTo(40, 76, 110 - 4 * n, 66, 100 - 3 * n, 50);
    way.lineTo(116 - 3 * n, 50);
    way.cubicTo(128 - 4 * n, 70, 80, 84, 70 + 6 * n, 100);
    p.setBrush(QColor::fromHsv(100, 150, 175));
    p.drawPath(way);
    if (n % 2) {
        p.setBrush(QColor(60, 120, 190));
        p.drawEllipse(QPointF(36, 62), 24, 7);
    } else {
        p.setBrush(QColor(235, 215, 160));
        p.drawEllipse(QPointF(128 - 3 * n, 58), 9, 4);
    }
    p.setBrush(QColor(110, 200, 90));
    p.drawEllipse(QPointF(108 - 3 * n, 50), 14, 4);
    flag(p, QPointF(109 - 3 * n, 50), 22, 9, QPen(QColor(245, 245, 245), 1.2));
    // The name on a band at the foot.
    p.setBrush(QColor(0, 0, 0, 130));
    p.drawRect(QRectF(0, 80, 150, 20));
    QFont f(QStringLiteral("DejaVu Sans"), 8, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 80, 146, 20), Qt::AlignCenter, name);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawimages FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const bool ok = background().save(folder + QStringLiteral("ballontee.jpg"), "JPG", 90) &&
                    logo().save(folder + QStringLiteral("newlogo.jpg"), "JPG", 92) &&
                    icon().save(folder + QStringLiteral("roreve4.png"), "PNG") &&
                    driver().save(folder + QStringLiteral("driver.jpg"), "JPG", 90) &&
                    golfclub().save(folder + QStringLiteral("golfclub.png"), "PNG") &&
                    holelayout().save(folder + QStringLiteral("holelayout256.png"), "PNG");
    const char* courses[] = {"Pine Hollow",   "Cedar Ridge", "Lakeside Links", "Prairie Wind",
                             "Old Mill",      "Red Fox Run", "Willow Creek",   "Stone Bridge"};
    bool all = ok;
    for (int n = 0; n < 8; ++n)
        all = all && course(n + 1, QLatin1String(courses[n]))
                         .save(folder + QStringLiteral("course%1.jpg").arg(n + 1), "JPG", 90);
    if (!all)
        std::fprintf(stderr, "drawimages: could not write the pictures to %s\n", argv[1]);
    return all ? 0 : 1;
}
