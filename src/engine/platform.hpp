/// Everything that the engine and the device offer an app. The host owns what is referred to.
#pragma once

namespace engine {

class Ads;
class Analytics;
class Audio;
class Console;
class Dialogs;
class Display;
class Files;
class GameNetwork;
class Notifications;
class Random;
class SceneManager;
class Scheduler;
class SocialNetwork;
class Store;
class Web;
struct DeviceInfo;
struct SystemEvents;

struct Platform {
    Scheduler& scheduler;
    Random& random;
    Display& display;
    SceneManager& scenes;
    SystemEvents& events;
    const DeviceInfo& device;
    Console& console;
    Files& files;
    Web& web;
    Audio& audio;
    Dialogs& dialogs;
    Notifications& notifications;
    Analytics& analytics;
    Store& store;
    Ads& ads;
    SocialNetwork& socialNetwork;
    GameNetwork& gameNetwork;
};

}  // namespace engine
