/*
 * Ties one audio source to an object's lifetime, using the id kept from its creation to play or
 * destroy it.
 */
#include "feedback/buttonsound.h"

namespace durnhollow {

button_sound::button_sound(platform::audio& audio, const std::string& name)
    : audio_(audio), id_(audio.create_source(name, "button", false)) {}

button_sound::~button_sound() {
    audio_.destroy(id_);
}

void button_sound::play() {
    audio_.play(id_);
}

void button_sound::refuse() {
    audio_.destroy(id_);
}

}  // namespace durnhollow
