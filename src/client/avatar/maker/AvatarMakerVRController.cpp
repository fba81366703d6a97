#include "client/avatar/maker/AvatarMakerVRController.h"

#include "client/avatar/maker/AvatarCustomizationUIManager.h"
#include "client/avatar/maker/AvatarMakerButtons.h"
#include "client/avatar/maker/CaptureLODImage.h"
#include "client/startup/config/Deployment.h"
#include "engine/input/Input.h"
#include "engine/render/CameraLens.h"
#include "engine/render/Screen.h"
#include <QQuickWindow>

#include <QQuickItem>

namespace {

/// The beam stops at the interface a little in front of the head, where the menu floats for the wearer.
constexpr float kMenuDistance = 1.2f;

} // namespace

void AvatarMakerVRController::OnStart()
{
    const bool headset = Deployment::form == Deployment::Form::Headset;
    rig.SetActive(headset);
    if (!headset) {
        SetEnabled(false);
        return;
    }
    endPointSphere.SetActive(true);
    if (cursor)
        cursor.SetActive(false);
}

void AvatarMakerVRController::AimAt(QVector2D screenPoint)
{
    aim = screenPoint;
    aimDriven = true;
}

void AvatarMakerVRController::OnFrame()
{
    triggerDown = std::exchange(pendingPress, false) || Input::MouseButtonDown(Qt::RightButton);
    if (!aimDriven || !Input::MouseDelta().isNull())
        aim = Input::MousePosition();
    if (!Input::MouseDelta().isNull())
        aimDriven = false;
    RayCaster();
    LineRenderer();
}

QQuickItem* AvatarMakerVRController::ItemAt(QPointF windowPoint) const
{
    // The canvas draws into the window's own items; the list is one of them.
    auto* list = qobject_cast<QQuickItem*>(static_cast<QObject*>(avatarMenuScroll));
    QQuickItem* root = list && list->window() ? list->window()->contentItem() : nullptr;
    if (!root)
        return nullptr;
    // The last child drawn is the one on top; a clipping item hides what lies outside it.
    std::function<QQuickItem*(QQuickItem*)> deepest = [&](QQuickItem* item) -> QQuickItem* {
        const bool inside = item->contains(item->mapFromScene(windowPoint));
        if (item->clip() && !inside)
            return nullptr;
        const QList<QQuickItem*> children = item->childItems();
        for (auto at = children.crbegin(); at != children.crend(); ++at) {
            if (!(*at)->isVisible() || (*at)->opacity() <= 0)
                continue;
            if (QQuickItem* found = deepest(*at))
                return found;
        }
        // Only what takes presses is a control; labels, pictures and overlays let the ray through.
        return inside && item != root && item->acceptedMouseButtons() != Qt::NoButton ? item : nullptr;
    };
    return deepest(root);
}

void AvatarMakerVRController::RayCaster()
{
    const Ref<CameraLens> lens = head.Get<CameraLens>();
    if (!lens)
        return;
    const Ray through = lens->ScreenPointToRay(aim);
    const QVector3D onMenu = through.origin + through.direction * kMenuDistance;
    raycaster.SetRotation(LookRotation((onMenu - raycaster.Position()).normalized()));
    ray = {raycaster.Position(), raycaster.Forward()};
    QQuickItem* item = ItemAt(Screen::ToWindow(aim));
    // Only the interface takes the pointer; a ray into the world leaves the beam where it was.
    if (!item)
        return;
    hit = GameObject(item);
    hitPoint = onMenu;
    if (!endPointSphere.ActiveSelf())
        endPointSphere.SetActive(true);
    endPointSphere.SetPosition(hitPoint);
    if (cursor) {
        const QPointF at = Screen::ToWindow(aim);
        cursor.SetActive(true);
        cursor.SetProperty("x", at.x() - cursor.Item().width() / 2);
        cursor.SetProperty("y", at.y() - cursor.Item().height() / 2);
    }
    if (triggerDown)
        Act(hit);
}

void AvatarMakerVRController::LineRenderer()
{
    if (!hit)
        return;
    lineRenderer.SetProperty("length", raycaster.Position().distanceToPoint(hitPoint));
    float stick = float(drivenStick);
    if (Input::Key(Qt::Key_Down))
        stick = -1;
    else if (Input::Key(Qt::Key_Up))
        stick = 1;
    if (stick == 0)
        return;
    // The list's scroll bar runs from 0 to 1 less the share of the list in view.
    const float content = avatarMenuScroll.Property("contentHeight").toFloat();
    if (content <= 0)
        return;
    const float size = std::min(1.0f, avatarMenuScroll.Property("height").toFloat() / content);
    const float position = avatarMenuScroll.Property("contentY").toFloat() / content;
    const float next = std::clamp(position + (stick < 0 ? kScrollStep : -kScrollStep), 0.0f, 1 - size);
    avatarMenuScroll.SetProperty("contentY", next * content);
}

void AvatarMakerVRController::Act(GameObject target)
{
    AvatarCustomizationUIManager& maker = *avatarCustomizationUIManager;
    // The control is the pressed item or the nearest of its parents that the table knows.
    for (GameObject at = target; at; at = at.Parent()) {
        const QString name = at.Name();
        const QString tag = at.Tag();
        if (name == "SectionButtonOn" || name == "SectionButtonOff") {
            if (const Ref<AvatarSectionClass> section = at.Get<AvatarSectionClass>())
                section->TaskOnClick();
            return;
        }
        if (tag == "AvatarMakerContent") {
            if (const Ref<AvatarElementUIClass> element = at.Get<AvatarElementUIClass>())
                element->TaskOnClick();
            return;
        }
        if (tag == "AvatarMakerContentHead") {
            if (const Ref<AvatarElementHeadUIClass> head = at.Get<AvatarElementHeadUIClass>())
                head->TaskOnClick();
            return;
        }
        if (tag == "AvatarMakerColorSwatch") {
            if (const Ref<AvatarColorSwatchClass> swatch = at.Get<AvatarColorSwatchClass>())
                swatch->TaskOnClick();
            return;
        }
        if (name == "PFB_UI_Button_Square_Randomize") {
            maker.Randomize();
            return;
        }
        if (name == "Toggle_Female" || name == "Toggle_Male") {
            Toggle(at).SetOn(true);
            return;
        }
        if (name == "PFB_UI_AvatarSaveButton") {
            maker.Save();
            return;
        }
    }
}
