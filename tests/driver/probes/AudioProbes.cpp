#include "driver/Command.h"
#include "engine/media/GeneratedAudio.h"

namespace {

/// The tone that the driven client's microphone hears once `microphoneTone` has been asked for.
std::shared_ptr<ToneInput::Tone> tone;
/// What its speaker played once `speakerTap` has been asked for.
std::shared_ptr<AudioTap> tap;

const Command commands[] = {
    // {"frequency": 700, "amplitude": 0.3, "pulseMs": 300}: the microphone hears this tone from now on; asked again,
    // the same microphone changes its tone. Amplitude 0 is silence.
    {"microphoneTone",
     [](const Json& arguments) -> Json {
         const bool installed = tone != nullptr;
         if (!installed)
             tone = std::make_shared<ToneInput::Tone>();
         tone->frequency = arguments.value("frequency", 700.0f);
         tone->amplitude = arguments.value("amplitude", 0.3f);
         tone->pulseMs = arguments.value("pulseMs", 300);
         if (!installed)
             AudioDevices::Instance().UseMicrophone([] { return std::make_unique<ToneInput>(tone); });
         return nullptr;
     }},
    // The speaker plays into a recording from now on, at a real speaker's pace.
    {"speakerTap",
     [](const Json&) -> Json {
         if (!tap) {
             tap = std::make_shared<AudioTap>();
             AudioDevices::Instance().UseSpeaker([] { return std::make_unique<PacedOutput>(tap); });
         }
         return nullptr;
     }},
    // {"frequency": 700, "ms": 500}: the amplitude of that frequency and the whole level (both 0 to 1 of full scale)
    // in the last `ms` that the tapped speaker played.
    {"speakerLevel",
     [](const Json& arguments) -> Json {
         if (!tap)
             throw std::runtime_error("the speaker is not tapped; ask for speakerTap first");
         const std::vector<qint16> played = tap->Last(arguments.value("ms", 500));
         return {{"tone", ToneLevel(played, arguments.value("frequency", 700.0f))},
                 {"rms", RootMeanSquare(played)},
                 {"samples", tap->Played()}};
     }},
};

} // namespace
