// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutBox.h"

#include "app/AppInfo.h"
#include "ui/AppIcon.h"

#include <QDesktopServices>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// One label of the box: `left` and `top` are in twips of the client area, `text` goes through
// tr(), and a non-null `target` makes it a LinkLabel.
struct LabelDef {
    const char* name;
    int left;
    int top;
    const char* text;
    const char* target; // a link label's target, or nullptr
};

// Texts of our own, shown in the user's language (names and addresses are not translated); the addresses are
// placeholders under example domains until the project has real ones.
constexpr LabelDef kLabels[] = {
    {"lblTitle", 1050, 240, "Varnok Manager", nullptr},
    {"lblVersion", 1050, 480, "Version: 1.0", nullptr},
    {"Label5", 1080, 720, QT_TRANSLATE_NOOP("AboutBox", "Tolvo is free software, made by its contributors."), nullptr},
    {"Label6", 1080, 960, QT_TRANSLATE_NOOP("AboutBox", "Varnok is a trademark of its makers."), nullptr},
    {"Label1", 1080, 1200, QT_TRANSLATE_NOOP("AboutBox", "Credits:"), nullptr},
    {"Label2", 1080, 1440, QT_TRANSLATE_NOOP("AboutBox", "Programming: the Tolvo team"), nullptr},
    {"Label7", 3000, 1440, "team@tolvo.example.org", "mailto:team@tolvo.example.org?SUBJECT=Reply from Tolvo"},
    {"Label10", 3000, 1680, QT_TRANSLATE_NOOP("AboutBox", "Visit Tolvo website"), "https://tolvo.example.org/"},
    {"Label3", 1080, 2040, QT_TRANSLATE_NOOP("AboutBox", "Documentation: the Tolvo team, with thanks to"), nullptr},
    {"Label4", 2520, 2280, QT_TRANSLATE_NOOP("AboutBox", "the Varnok team"), nullptr},
    {"Label9", 2520, 2520, "docs@tolvo.example.org", "mailto:docs@tolvo.example.org"},
    {"Label8", 2520, 2760, "https://varnok.example.com/", "https://varnok.example.com/"},
};

// The client area in twips; every geometry below is px() of a twip value at the box's scale.
constexpr int kClientWidth = 4830;
constexpr int kClientHeight = 3780;

// Rounds to the nearest pixel, e.g. 540 twips at scale 0.05 gives 27.
int px(int twips, double scale)
{
    return static_cast<int>(std::lround(twips * scale));
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QUrl target, QWidget* parent)
    : QLabel(text, parent), m_target(std::move(target))
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // The colour goes through the palette's WindowText role, the role the label draws its text
    // with.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::red);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label opens nothing, so pressing and dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(m_target); // the desktop's answer is not looked at
    QLabel::mouseReleaseEvent(event);
}

AboutBox::AboutBox(QWidget* owner, double twipScale) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Varnok Manager"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(appIconPixmap());

    QList<std::pair<QLabel*, const LabelDef*>> labels;
    for (const LabelDef& def : kLabels) {
        // Names and addresses also pass through tr(); with no translation for them, tr() returns
        // them as written.
        const QString text = tr(def.text);
        QLabel* label =
            def.target ? new LinkLabel(text, QUrl(QString::fromLatin1(def.target)), this) : new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(def.name));
        labels.append({label, &def});
    }
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // However it is closed, the box is discarded; only hiding keeps it.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);

    // load() must run here: it replaces the title and version texts, and the scale loop below
    // measures each label's final text.
    load();

    // The box's own scale: the window's, or larger when a text would not fit inside the box.
    double scale = twipScale;
    // Each label must end 120 twips short of the right edge with 4 pixels to spare. E.g. a label
    // 300 px wide at left 1050 needs (300 + 4) / (4830 - 120 - 1050) ≈ 0.083 pixels per twip,
    // which replaces a smaller window scale.
    for (const auto& [label, def] : labels) {
        label->adjustSize();
        scale = std::max(scale, double(label->width() + 4) / (kClientWidth - 120 - def->left));
    }
    // The OK caption plus 12 pixels must fit the button's 1260 twips.
    scale = std::max(scale, double(ok->fontMetrics().horizontalAdvance(ok->text()) + 12) / 1260);
    // The icon keeps at least 32 by 32 pixels however small the scale.
    icon->setGeometry(px(240, scale), px(240, scale), std::max(32, px(540, scale)), std::max(32, px(540, scale)));
    icon->setAlignment(Qt::AlignCenter);
    for (const auto& [label, def] : labels)
        label->move(px(def->left, scale), px(def->top, scale));
    // The etched separator: a white line two pixels high with a grey line of one pixel on it.
    const char* lineNames[] = {"Line1(0)", "Line1(1)"};
    const QColor lineColors[] = {Qt::white, Qt::gray};
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QString::fromLatin1(lineNames[i]));
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, lineColors[i]);
        line->setPalette(p);
        // The heights stay 2 and 1 pixels at any scale; the grey line is made second, so it lies
        // on top of the white one.
        line->setGeometry(px(120, scale), px(3120, scale), px(4560, scale), i == 0 ? 2 : 1);
    }
    ok->setGeometry(px(3360, scale), px(3240, scale), px(1260, scale), px(345, scale));
    // The fixed size keeps the layout above from being stretched by the window system.
    setFixedSize(px(kClientWidth, scale), px(kClientHeight, scale));
}

// Finds the labels by the object names the constructor gave them, so it must run after they exist
// and those names must not change.
void AboutBox::load()
{
    setWindowTitle(tr("About %1").arg(AppInfo::title()));
    findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(AppInfo::versionLine());
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(AppInfo::title());
}

void AboutBox::showCentered()
{
    // The centre is taken from rect(), which is already set because the constructor fixed the
    // size; a box without an owner keeps its position.
    if (QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}
