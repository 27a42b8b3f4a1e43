/*
 * Answers for the hardware and services around the game: a rumble motor through SDL, the state of
 * the network interfaces, and a store review that reports at once that there is no store. The
 * motor is opened only by `Initialise`, and pulses before that still reach `onPulse`.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

namespace lf {
namespace {

constexpr float kPulseStrength = 0.7f;
constexpr int kPeekMilliseconds = 100;

bool OnPhone() {
  const std::string_view system = SDL_GetPlatform();
  return system == "Android" || system == "iOS";
}

bool LeadsOutside(const ifaddrs& entry) {
  const bool hasAddress =
      entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

struct Haptics::Motor {
  Motor() {
    // `started` has its value by now, as member initialisers run before this body. A null `handle`
    // stands for no motor.
    if (started && SDL_NumHaptics() > 0) handle = SDL_HapticOpen(0);
    if (handle) SDL_HapticRumbleInit(handle);
  }
  ~Motor() {
    // The device has to be closed before its subsystem is shut down.
    if (handle) SDL_HapticClose(handle);
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  SDL_Haptic* handle = nullptr;
};

Haptics::Haptics(bool connected) : connected(connected) {}

Haptics::~Haptics() = default;

void Haptics::Initialise() {
  // A second call keeps the first `Motor`, even one that found no device.
  if (connected && !motor) motor = std::make_unique<Motor>();
}

void Haptics::Pulse(int milliseconds) {
  if (onPulse) onPulse(milliseconds);
  if (motor && motor->handle) SDL_HapticRumblePlay(motor->handle, kPulseStrength, milliseconds);
}

void Haptics::Peek() {
  if (OnPhone()) Pulse(kPeekMilliseconds);
}

bool Network::Reachable() const {
  if (forced) return *forced;
  ifaddrs* interfaces = nullptr;
  // A system that will not tell must not lock the player out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool reachable = false;
  // Walks with a second pointer because `freeifaddrs` needs the head of the list.
  for (const ifaddrs* entry = interfaces; entry && !reachable; entry = entry->ifa_next) {
    reachable = LeadsOutside(*entry);
  }
  freeifaddrs(interfaces);
  return reachable;
}

ReviewFlow::Operation ReviewFlow::Request() {
  ++requestCount;
  return {.done = true, .error = Error::NoStore};
}

ReviewFlow::Operation ReviewFlow::Launch(const Info& /*info*/) {
  return {.done = true, .error = Error::NoStore};
}

}  // namespace lf
