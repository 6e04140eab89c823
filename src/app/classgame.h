#pragma once

namespace window {
class ClassDesktop;
class ClassMode;
}  // namespace window

namespace app {

class Game;

// The class session and the game joined: each turn's maze opened in the child's language, each
// maze window handed to the session, ESCI ending the turn while a session runs, the class's
// language and the first maze back when it ends, and the class page in the grown-ups' corner.
void joinClass(Game &game, window::ClassMode &mode, window::ClassDesktop &desktop);

}  // namespace app
