#pragma once

namespace window {
class ClassDesktop;
class ClassMode;
class ClassPage;
}  // namespace window

namespace app {

class Game;

// The class session and the game joined: each turn's maze opened in the child's language, each
// maze window handed to the session, ESCI ending the turn while a session runs, the class's
// language and the first maze back when it ends.
void joinClass(Game &game, window::ClassMode &mode, window::ClassDesktop &desktop);

// `labirinti --classe`: the teacher's page in a window of its own, before any maze; it steps
// back while the children play and comes again at the teacher's gesture.
window::ClassPage *openClassWindow(Game &game, window::ClassMode &mode);

}  // namespace app
