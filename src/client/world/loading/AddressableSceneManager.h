#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

/// Loads world scenes, which are downloadable venues reached only through their content label.
struct AddressableSceneManager {
    AddressableSceneManager() = delete;

    static inline const QString TAG = "QORADDRESSABLE ";

    /// Fetches the venue of `sceneLabel` from the content catalogue and loads its scene in place of every open one.
    /// While the bundle downloads, the bar on `loadingBar` (an object with a `Loadingbar`; may be null) is shown
    /// once there is progress and follows it. The caller starts this on one of its components and need not wait.
    /// A venue that is missing, fails to download or does not match its hash is logged and never loaded; the
    /// current scene stays.
    static Routine PreLoadScene(QString sceneLabel, GameObject loadingBar);

    /// The whole percent of a fraction, cut and not rounded, as the bar's label shows it: 0.37 gives "37 %".
    static QString PercentText(float fraction);
};
