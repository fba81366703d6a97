/*
 * Polls the Escape key each frame and passes a press on.
 */
#include "client/content/whiteboard/EscapeEvent.h"

#include "engine/input/Input.h"

void EscapeEvent::OnFrame()
{
    if (Input::KeyDown(Qt::Key_Escape))
        OnEscapeClick();
}
