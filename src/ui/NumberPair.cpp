// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NumberPair.h"

#include "ini/Numbers.h"
#include "ui/Controls.h"
#include "ui/Layout.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>
#include <limits>

RaisingScrollBar::RaisingScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setInvertedAppearance(true);
    setInvertedControls(false);
}

void RaisingScrollBar::mousePressEvent(QMouseEvent* event)
{
    // The bar draws its thumb upside down but would still lower the value from its upper arrow and groove: those
    // clicks are turned round here, repeating while held as the bar's own do.
    if (event->button() == Qt::LeftButton) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QStyle::SubControl part =
            style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, event->position().toPoint(), this);
        SliderAction action = SliderNoAction;
        switch (part) {
        case QStyle::SC_ScrollBarSubLine:
            action = SliderSingleStepAdd;
            break;
        case QStyle::SC_ScrollBarAddLine:
            action = SliderSingleStepSub;
            break;
        case QStyle::SC_ScrollBarSubPage:
            action = SliderPageStepAdd;
            break;
        case QStyle::SC_ScrollBarAddPage:
            action = SliderPageStepSub;
            break;
        default:
            break;
        }
        if (action != SliderNoAction) {
            triggerAction(action);
            setRepeatAction(action);
            m_repeating = true;
            event->accept();
            return;
        }
    }
    QScrollBar::mousePressEvent(event);
}

void RaisingScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_repeating) {
        setRepeatAction(SliderNoAction);
        m_repeating = false;
        event->accept();
        return;
    }
    QScrollBar::mouseReleaseEvent(event);
}

NumberPair::NumberPair(QLineEdit* box, QScrollBar* bar, int scale, QObject* parent)
    : QObject(parent), m_box(box), m_bar(bar), m_scale(scale)
{
    connect(m_box, &QLineEdit::textChanged, this, &NumberPair::textToBar);
    m_box->installEventFilter(this);
    // A bar without tracking reports a drag only on release; the one with tracking follows the thumb live.
    connect(m_bar, &QScrollBar::valueChanged, this, &NumberPair::barToText);
}

void NumberPair::connectAll(const Controls& controls, QObject* parent)
{
    const QList<ControlDef> layout = mainWindowLayout();
    for (qsizetype i = 1; i < layout.size(); ++i) {
        const ControlDef& def = layout[i];
        if (def.kind != ControlKind::VScroll)
            continue;
        auto* bar = qobject_cast<QScrollBar*>(controls.byName(def.name));
        auto* box = qobject_cast<QLineEdit*>(controls.byName(layout[i - 1].name));
        // A page not made yet pairs its own when it is; a pair made already stays as it is.
        if (!bar || bar->property("paired").toBool())
            continue;
        Q_ASSERT(box);
        bar->setProperty("paired", true);
        const int scale = def.name.startsWith(u"BotSkillsSlider") ? 100 : 1;
        new NumberPair(box, bar, scale, parent);
    }
}

void NumberPair::textToBar()
{
    const QString text = m_box->text();
    double position = 0;
    if (const std::optional<double> number = LeadingNumber(text)) {
        position = roundHalfEven(*number * m_scale);
    } else {
        // Too large for any number: the end on the side of its sign.
        const bool negative = text.trimmed().startsWith(u'-');
        position = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (position >= m_bar->minimum() && position <= m_bar->maximum()) {
        m_bar->setValue(static_cast<int>(position));
        return;
    }
    // A value the bar cannot show (from a file or typed): the bar goes to its nearest end, the box keeps the text as
    // it stands, and a save writes that text.
    m_keepText = true;
    m_bar->setValue(position < m_bar->minimum() ? m_bar->minimum() : m_bar->maximum());
    m_keepText = false;
}

bool NumberPair::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down step the value by the bar's small step, PageUp and PageDown by its large one.
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
            switch (key->key()) {
            case Qt::Key_Up:
                action = QAbstractSlider::SliderSingleStepAdd;
                break;
            case Qt::Key_Down:
                action = QAbstractSlider::SliderSingleStepSub;
                break;
            case Qt::Key_PageUp:
                action = QAbstractSlider::SliderPageStepAdd;
                break;
            case Qt::Key_PageDown:
                action = QAbstractSlider::SliderPageStepSub;
                break;
            default:
                break;
            }
            if (action != QAbstractSlider::SliderNoAction) {
                m_bar->triggerAction(action);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void NumberPair::barToText(int position)
{
    if (m_keepText)
        return;
    m_box->setText(m_scale == 1 ? QString::number(position) : numberForm(static_cast<double>(position) / m_scale));
}
