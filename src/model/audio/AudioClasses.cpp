/*
 * Describes the audio classes to the dyn reflection layer, so that scripts can reach them by name.
 * Each description is built by a lambda that initialises a function-local static, which means it
 * runs once, on the first call, and later calls return the same class. Most entries are thin
 * lambdas that forward to the C++ functions, adapting optional arguments, null values and errors
 * on the way. registerClasses touches each description so that all of them exist before scripts
 * look for them.
 */
#include "audio/AudioClasses.h"

#include "audio/AudioChannels.h"
#include "audio/AudioControl.h"
#include "audio/ConvertOldFormat.h"
#include "audio/RollmireSounds.h"
#include "audio/SoundCommand.h"
#include "audio/SoundEvent.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "dyn/Json.h"
#include "lumenkit/Music.h"
#include "lumenkit/Sound.h"

namespace audio {

namespace {

using V = dyn::Value;

// Keeps "no tag" apart from an empty one: null becomes nullopt, while an empty string stays a tag.
AudioControl::Tag tagof(const V& v) {
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

} // namespace

const dyn::Class& audiocontrolclass() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<AudioControl> b("audio.AudioControl");
        // A defaults list belongs to the method added just before it and lines up with its
        // parameters. playvoice called with its two strings alone gets 0.0, 1.0 and 0.0 for the
        // other three, so a parameter added to a method needs an entry at the same place in its
        // list.
        b.staticMethod("play", [](const std::string& name,
                                  const V& tag) { AudioControl::play(name, tagof(tag)); })
            .staticMethod("musicstop", [] { AudioControl::musicstop(); })
            .staticMethod("playvoice",
                          [](const std::string& c, const std::string& v, double d, double vol,
                             double p) { AudioControl::playvoice(c, v, d, vol, p); })
            .defaults({V(), V(), V(0.0), V(1.0), V(0.0)})
            .staticMethod("playrandomfromfolder",
                          [](const std::string& f, double d, double vol, double p) {
                              AudioControl::playrandomfromfolder(f, d, vol, p);
                          })
            .defaults({V(), V(0.0), V(1.0), V(0.0)})
            .staticMethod("playrawsound",
                          [](const std::string& n, double d, double vol, double p) {
                              AudioControl::playrawsound(n, d, vol, p);
                          })
            .defaults({V(), V(0.0), V(1.0), V(0.0)})
            .staticMethod("assetindex",
                          [](const std::string& n) { return AudioControl::assetindex(n); })
            .staticMethod("prepareforevent",
                          [](const std::vector<std::string>& events) {
                              AudioControl::prepareforevent(events);
                          })
            .staticMethod("oneventsready",
                          [](dyn::FunctionPtr f, const V& arg) {
                              // The function and its argument are captured by value, because the
                              // callback can run after this call has returned and its parameters
                              // are gone. A null function is accepted and does nothing.
                              AudioControl::oneventsready([f, arg] {
                                  if (!f) return;
                                  // A null argument means the function is called with none, so a
                                  // script can't use this to pass null on purpose; any other value
                                  // arrives as the single argument.
                                  const std::vector<V> args =
                                      arg.isNull() ? std::vector<V>{} : std::vector<V>{arg};
                                  f->call(args);
                              });
                          })
            .staticMethod("checkequipmentsound",
                          [](const std::string& n) { return AudioControl::checkequipmentsound(n); })
            .staticMethod("addsound",
                          [](const std::string& name, const std::string& tag) {
                              return AudioControl::addsound(name, tag);
                          })
            .staticMethod("duck", [](double time) { AudioControl::duck(time); })
            .staticMethod("changevolume", [](double v) { AudioControl::changevolume(v); })
            .staticMethod("get_volume", [] { return AudioControl::get_volume(); })
            .staticMethod("set_volume", [](double v) { return AudioControl::set_volume(v); })
            .staticProperty("volume", "get_volume", "set_volume")
            .staticField(
                "disabled", [] { return V(AudioControl::state().disabled); },
                [](const V& v) { AudioControl::state().disabled = v.truth(); });
        return b.build();
    }();
    return cls;
}

const dyn::Class& audiochannelclass() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<AudioChannel> b("audio.AudioChannel");
        // type is bound straight to the member, but writes to volume go through set_volume.
        // Binding the volume member directly would change the number without updating the sounds
        // registered with the channel.
        b.field("type", &AudioChannel::type)
            .field(
                "volume", [](AudioChannel& c) { return c.volume; },
                [](AudioChannel& c, double v) { c.set_volume(v); })
            .method("get_volume", &AudioChannel::get_volume)
            .method("set_volume", &AudioChannel::set_volume);
        return b.build();
    }();
    return cls;
}

const dyn::Class& audiochannelsclass() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<AudioChannels> b("audio.AudioChannels");
        // getvolume and setvolume go through AudioChannels::getchannel and so throw its
        // std::runtime_error for a type that was never added, while getchannelname needs no
        // channel, as it works from the number alone.
        b.staticMethod("getchannel",
                       [](int type) {
                           // Tested here first so that a script asking for a missing channel gets
                           // a dyn::Error with the same text.
                           if (!AudioChannels::haschannel(type))
                               throw dyn::Error("No channel for " + std::to_string(type));
                           // Returns the shared pointer instead of the reference that
                           // AudioChannels::getchannel gives. The caller then shares ownership,
                           // and the channel stays alive even if addchannel replaces it in the
                           // map.
                           return AudioChannels::state().channels.at(type);
                       })
            .staticMethod("getvolume",
                          [](int type) { return AudioChannels::getchannel(type).volume; })
            .staticMethod(
                "setvolume",
                [](int type, double v) { return AudioChannels::getchannel(type).set_volume(v); })
            .staticMethod("getchannelname",
                          [](int type) { return AudioChannels::channelname(type); })
            .staticMethod("addchannel",
                          [](int type, double volume) { AudioChannels::addchannel(type, volume); })
            .defaults({V(), V(1.0)});
        return b.build();
    }();
    return cls;
}

// Writing the converted file would put it in the working folder: only the host may.
const dyn::Class& convertoldformatclass() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<ConvertOldFormat> b("audio.ConvertOldFormat");
        // The hidden() call applies to convert, the method added just before it; convert_event,
        // added after it, stays visible.
        b.staticMethod("convert",
                       [](const std::string& json) {
                           // Parsing with exceptions switched off turns malformed text into a
                           // discarded JSON value, which goes on to fromjson instead of throwing
                           // here. The ordered type keeps the keys in the order of the text.
                           return ConvertOldFormat::convert(ConvertOldFormat::fromjson(
                               nlohmann::ordered_json::parse(json, nullptr, false)));
                       })
            .hidden()
            .staticMethod("convert_event", [](const std::shared_ptr<SoundEvent>& event) {
                // convert_event takes a reference, so a null event has to be turned away before it
                // is dereferenced.
                if (!event) throw dyn::Error("convert_event: no event");
                return dyn::Json::toValue(ConvertOldFormat::convert_event(*event));
            });
        return b.build();
    }();
    return cls;
}

const dyn::Class& musicclass() {
    using lumenkit::Music;
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Music> b("lumenkit.Music");
        // With just a name, play receives 0.0, true, 1.0 and 0.0 for the rest, and stop without an
        // argument receives 0.0. duck has no defaults list. name and volume are properties that
        // run the getter and setter registered above them, while crossfade and autoduck read and
        // write the Music state directly, converting what the script assigns to a float.
        b.staticMethod("play", [](const std::string& n, double f, bool l, double v,
                                  double p) { Music::play(n, f, l, v, p); })
            .defaults({V(), V(0.0), V(true), V(1.0), V(0.0)})
            .staticMethod("stop", [](double f) { Music::stop(f); })
            .defaults({V(0.0)})
            .staticMethod("duck", [](double l, double t) { Music::duck(l, t); })
            .staticMethod("isplaying", [] { return Music::isplaying(); })
            .staticMethod("get_name", [] { return Music::get_name(); })
            .staticMethod("set_name", [](const std::string& n) { return Music::set_name(n); })
            .staticMethod("get_volume", [] { return Music::get_volume(); })
            .staticMethod("set_volume", [](double v) { return Music::set_volume(v); })
            .staticProperty("name", "get_name", "set_name")
            .staticProperty("volume", "get_volume", "set_volume")
            .staticField(
                "crossfade", [] { return V(Music::state().crossfade); },
                [](const V& v) { Music::state().crossfade = v.toFloat(); })
            .staticField(
                "autoduck", [] { return V(Music::state().autoduck); },
                [](const V& v) { Music::state().autoduck = v.toFloat(); });
        return b.build();
    }();
    return cls;
}

// The returned references are ignored, since the calls matter only for building each description.
// A second call finds the statics already initialised and builds none of the first five again.
// audiochannelclass isn't declared in the header, so this call is what brings in the type that
// getchannel hands to scripts. The last four classes supply their own reflection function.
void registerClasses() {
    audiocontrolclass();
    audiochannelclass();
    audiochannelsclass();
    convertoldformatclass();
    musicclass();
    SoundEvent::reflection();
    SoundCommand::reflection();
    RollmireSounds::reflection();
    lumenkit::Sound::reflection();
}

} // namespace audio
