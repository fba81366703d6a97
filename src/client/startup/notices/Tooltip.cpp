/*
 * Creates a bubble when the pointer enters, moves it with the pointer each frame, and destroys it
 * on exit or disable. `_Tooltip` is meaningful only while `IsPointerIn` is set, so the flag is
 * raised after the bubble exists and lowered before it is destroyed.
 */
#include "client/startup/notices/Tooltip.h"

#include "client/startup/language/LanguageSelector.h"
#include "client/startup/theme/UIColorObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

#include <QQuickItem>

namespace {

constexpr int kBasicTextSize = 10;
constexpr int kAdvancedTextSize = 30;
/// Keeps a tooltip near an edge from touching it.
constexpr float kEdgeMargin = 6;

} // namespace

void Tooltip::OnCreate()
{
    if (!_TooltipCanvas)
        _TooltipCanvas = Instantiate("TooltipCanvas");
}

void Tooltip::OnFrame()
{
    // The bubble receives its text when it is made, so a change shows at the next enter.
    if (languageText)
        text = languageText->objectText.Text();
    if (IsPointerIn)
        PlaceAt(Input::MousePosition());
}

void Tooltip::OnPointerEnter(const PointerEvent& pointer)
{
    // Removes an earlier bubble first, so that a repeated enter cannot leave one behind.
    Hide();
    if (text.isEmpty())
        return;
    _Tooltip = type == BASIC ? GeneratePopupBasic() : GeneratePopupAdvanced();
    IsPointerIn = true;
    PlaceAt(pointer.position);
}

void Tooltip::OnPointerExit(const PointerEvent&)
{
    Hide();
}

// Takes the bubble away without relying on an exit event.
void Tooltip::OnDisable()
{
    Hide();
}

void Tooltip::Hide()
{
    IsPointerIn = false;
    _Tooltip.Destroy();
}

Widget Tooltip::GeneratePopupBasic() const
{
    return Generate(Qt::white, Qt::black, kBasicTextSize);
}

Widget Tooltip::GeneratePopupAdvanced() const
{
    // An unset colour is invalid, which selects the shared interface colour.
    const QColor background = backgroundColor.isValid() ? backgroundColor : UIColorObject::Shared().color.color;
    return Generate(background, fontColor, kAdvancedTextSize);
}

Widget Tooltip::Generate(const QColor& background, const QColor& ink, int size) const
{
    const QVariantMap look = {
        {"color", background}, {"ink", ink}, {"size", size}, {"family", textFont}, {"text", text}};
    return Instantiate("TooltipBubble", {.parent = _TooltipCanvas, .properties = look});
}

void Tooltip::PlaceAt(QVector2D pointer) const
{
    const QRectF bounds = _Tooltip.Item().mapRectToScene(_Tooltip.Item().boundingRect());
    const QVector2D half =
        QVector2D(QPointF(bounds.width(), bounds.height()) / 2) + QVector2D(kEdgeMargin, kEdgeMargin);
    // With a 100x20 bubble on an 800x600 screen, half is (56, 16) and the limit (744, 584). For a
    // pointer at (790, 580) and the default offset, x is held at 744; above would be 611, past the
    // limit, so y becomes 580 - 30 - 16 = 534.
    const QVector2D limit = Screen::Size() - half;

    // Near an edge it stays on the screen, and at the top it goes below the pointer.
    const float above = pointer.y() + offset.y() + half.y();
    const float below = pointer.y() - 2 * offset.y() - half.y();
    _Tooltip.SetScreenPosition(
        {std::max(half.x(), std::min(pointer.x() + offset.x(), limit.x())), above <= limit.y() ? above : below});
}
