#include "audio/RollmireSounds.h"

#include "audio/RollmireAudio.h"
#include "dyn/ClassBuilder.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"

namespace audio {

bool RollmireSounds::live() const {
    return audio != nullptr && audio->loaded && audio->audio != nullptr;
}

void RollmireSounds::play(const std::string& file, double time, bool loop, double volume,
                          double panning) {
    audio = RollmireAudio::get(file, loop, volume, panning, false);
    if (audio->loaded) audio->play(time);
}

void RollmireSounds::stop(double time) {
    if (live()) audio->audio->stop(time);
}

// The old model always ducks to half, whatever level it is given.
void RollmireSounds::duck(double, double time) {
    if (live()) audio->audio->duck(0.5, time);
}

void RollmireSounds::changevolume(double volume, double time) {
    if (!live()) return;
    auto instance = audio->audio;
    if (time == 0) {
        instance->set_volume(volume);
        return;
    }
    // The old model fades as the tween library does by default, with an exponential ease-out.
    auto* const i = instance.get();
    kit::tween::Tweens::Spec spec;
    spec.seconds = time;
    spec.curve = lumenkitaddons::Easing::easeOutExpo;
    kit::tween::Tweens::shared().to(
        instance,
        {{"volume", [i] { return i->get_volume(); }, [i](double v) { i->set_volume(v); }, volume}},
        std::move(spec));
}

// The playable sound behind a handle is the front end's own: by name only whether it plays.
const dyn::Class& RollmireSounds::reflection() {
    using R = RollmireSounds;
    static const dyn::Class& cls = dyn::ClassBuilder<R>("audio.RollmireSounds")
                                       .constructor<std::string, std::string>()
                                       .field("name", &R::name)
                                       .field("tag", &R::tag)
                                       .field("playing", [](R& r) { return r.live(); })
                                       .method("play", &R::play)
                                       .method("stop", &R::stop)
                                       .method("duck", &R::duck)
                                       .method("changevolume", &R::changevolume)
                                       .build();
    return cls;
}

} // namespace audio
