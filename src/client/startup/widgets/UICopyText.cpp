/*
 * Copy puts the label's text on the clipboard, then runs FadeNotice on the first child, if there
 * is one.
 */
#include "client/startup/widgets/UICopyText.h"

#include "engine/device/Device.h"

QString UICopyText::Copied(Type type, const QString& text)
{
    return type == CHAT ? text + '\n' : text;
}

void UICopyText::Copy()
{
    const Label label(Object());
    Device::Current().CopyToClipboard(Copied(text_Type, label.Text()));
    const std::vector<GameObject> children = Object().Children();
    if (children.empty())
        return;
    // The earlier fade would otherwise go on setting the same notice's opacity.
    if (text_Type == CHAT)
        notice.Stop();
    const RoutineHandle started = StartRoutine(FadeNotice(children.front()));
    if (text_Type == CHAT)
        notice = started;
}

Routine UICopyText::FadeNotice(GameObject notice)
{
    const Widget shown(notice);
    shown.SetActive(true);
    // Opacity falls from 1 to 0 over `kNoticeSeconds`: 1.5 seconds in, it is about 0.5.
    for (float t = 1; t > 0 && t <= 1; t -= Time::Delta() / kNoticeSeconds) {
        shown.SetAlpha(t);
        co_await NextFrame();
    }
    shown.SetAlpha(0);
    shown.SetActive(false);
}
