// Run-time defaults of the sanitizers, compiled into every program of a
// sanitizer build (see Sanitizers.cmake). ASAN_OPTIONS, UBSAN_OPTIONS and
// TSAN_OPTIONS in the environment still override them.

#define QUARN_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

// A program may add options of its own ("...:name=value").
#ifndef QUARN_SANITIZER_EXTRA_OPTIONS
#define QUARN_SANITIZER_EXTRA_OPTIONS ""
#endif

// In both builds an allocation the system cannot serve fails as in the normal build (malloc
// gives null, new throws std::bad_alloc) instead of ending the program: code that refuses
// impossible sizes that way is tested under the sanitizers too.
QUARN_SANITIZER_HOOK __asan_default_options() {
  return "check_initialization_order=1:strict_init_order=1:detect_leaks=1:"
         "allocator_may_return_null=1" QUARN_SANITIZER_EXTRA_OPTIONS;
}

// Memory that system libraries keep until the process ends, matched by the library that
// allocated it (the default unwinder stops at the first frame without a frame pointer, inside
// the library), never the project's code:
// - the read buffer of the D-Bus connection that Qt's D-Bus thread holds;
// - Mesa's software Vulkan driver (lavapipe) and the LLVM behind its shader compiler, which keep
//   compiled programs and LLVM's global state. Every Vulkan object our code creates is
//   destroyed: the Vulkan validation layer reports none left over the renderer's tests;
// - the screen that Qt's offscreen platform plugin makes and never deletes;
// - the array or object that Qt 5.15's JSON parser drops, unfreed, when a later member of the
//   same object repeats its key. This frame is seen only where every allocation is unwound in
//   full (the JSON fuzz programs read an input that leaked again that way); elsewhere the stack
//   stops inside Qt;
// - the encoding buffers Qt 5.15's image writer drops when the device refuses the bytes (seen,
//   like the JSON parser's, only where every allocation is unwound in full);
// - the names of the XMP namespaces Exiv2 registers (ours, and those a packet it decodes
//   declares): its registry holds them until XmpProperties::unregisterNs, and with the modules
//   as shared libraries the registry itself is destroyed at exit before the leak check runs,
//   which leaves them unreferenced;
// - the tile replies Qt Location's osm plug-in still has in flight when its map goes: its tile
//   fetcher makes them without a parent from its own timer and never deletes the unanswered
//   ones with itself. The reply object's stack names the plug-in; the rest of each reply (its
//   private part, connections, data read so far) is reachable only from it;
// - the positioner that Qt Quick Templates 2 makes anew inside QQuickPopup's destructor (for
//   popups and menus alike) and never deletes. The fast-unwound stack stops at that library's
//   unexported frame, so only its name can match; what our code leaks of a popup is allocated
//   elsewhere (by the QML engine or by us) and is still reported;
// - the element arrays of fontconfig's patterns, which a pattern records as an offset from
//   itself rather than a pointer: the leak check cannot follow it, so the array of a pattern
//   still held at exit looks unreferenced (a program that keeps one grown pattern in a global
//   gets the same report);
// - the clip bookkeeping (a 96-byte root record with its matrix) that Qt Quick's batch renderer
//   allocates for each clip node, the window's or a layer's, on its render thread: some are
//   never freed when their nodes or renderers go. Every allocation of it, traced in the
//   application's window tests, runs through Qt Quick and Qt Core frames only.
QUARN_SANITIZER_HOOK __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libvulkan_lvp.so\n"
         "leak:libLLVM-\n"
         "leak:libqoffscreen.so\n"
         "leak:QJsonDocument::fromJson\n"
         "leak:QImageWriter::write\n"
         "leak:Exiv2::XmpProperties::registerNs\n"
         "leak:libqtgeoservices_osm.so\n"
         "leak:libQt5QuickTemplates2.so\n"
         "leak:libfontconfig.so\n"
         "leak:QSGBatchRenderer::Renderer::nodeWasAdded\n";
}

#if defined(__SANITIZE_ADDRESS__)
// Libraries stay loaded until the program ends. The leak check runs at exit, and an allocation
// made by a library that was unloaded before it (the Vulkan loader unloads its driver with the
// last instance) has only addresses in an unknown module: no suppression can match it.
// (The C library's declaration is not included: this definition takes its place.)
extern "C" __attribute__((visibility("default"), used)) int dlclose(void*) { return 0; }
#endif

QUARN_SANITIZER_HOOK __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

QUARN_SANITIZER_HOOK __tsan_default_options() {
  return "halt_on_error=1:second_deadlock_stack=1:allocator_may_return_null=1";
}

// Reports inside third-party libraries that are not instrumented, so that ThreadSanitizer sees
// only part of their synchronisation; nothing of the project's own code is suppressed.
QUARN_SANITIZER_HOOK __tsan_default_suppressions() {
  return
      // GDAL takes its internal mutexes (driver manager, configuration, PROJ context) in orders
      // that differ between its entry points.
      "deadlock:libgdal.so\n"
      // OpenCV runs its parallel loops on oneTBB: neither TBB's hand-over of tasks nor the
      // buffers its workers read are visible, and TBB frees its own task memory. Their calls of
      // memcpy and the like are not checked at all: matching each against the suppressions
      // made OpenCV's loops a hundred times slower.
      "race:libtbb.so\n"
      "race:libopencv_\n"
      "called_from_lib:libtbb.so\n"
      // (one entry per library: these patterns may not match two)
      "called_from_lib:libopencv_core.so\n"
      "called_from_lib:libopencv_imgproc.so\n"
      "called_from_lib:libopencv_imgcodecs.so\n"
      "called_from_lib:libopencv_features2d.so\n"
      "called_from_lib:libopencv_calib3d.so\n"
      "called_from_lib:libopencv_flann.so\n"
      "called_from_lib:libopencv_aruco.so\n"
      // ...which hides the lock of the mutex of OpenCV's thread-local storage, while its unlock,
      // in the storage's destructor at thread exit, is seen from the C library's frame alone:
      // "unlock of an unlocked mutex" where the C library runs the destructors of pthread keys
      // at thread exit. The project's one pthread key (velmora/sys/ThreadEnds.cpp) only takes and
      // releases a standard mutex in its destructor.
      "mutex:__nptl_deallocate_tsd\n"
      // Ceres, linked from its static library, is not instrumented: the reference count of the
      // state that its parallel loops share, dropped by the last worker, is invisible, so the
      // state's release looks like a race with the worker that handed back its thread token or
      // took the state's lock. Where the state's destructor is inlined, its release shows as the
      // destruction of the loop's task closure (the std::function manager). (Only these frames:
      // the cost functions run inside Ceres' loops and stay checked.)
      "race:ceres::internal::ThreadTokenProvider\n"
      "race:ceres::internal::(anonymous namespace)::SharedState\n"
      "race:ceres::internal::ParallelFor*_M_manager\n"
      // GCC's OpenMP run time is not instrumented either: the barrier that ends a parallel
      // loop is invisible, so the main thread's use of the loop's data afterwards looks like a
      // race with the workers. (The loops' own races go unseen with it; an instrumented OpenMP
      // run time would be needed to check them.)
      "race:libgomp.so\n"
      // Qt 5 is not built with ThreadSanitizer either. Its locks are futexes, so Qt's own
      // bookkeeping (reference counts, wait conditions, the allocations behind them) and the
      // task object that QtConcurrent::run fills on one thread and runs on another look like
      // races. Our code uses standard mutexes, which are seen, and marks the hand-over of its
      // pool tasks and background jobs; only tests and benchmarks still call QtConcurrent, to
      // load the code under test from other threads. These entries match any frame, so they
      // hide what such a test's own task does with its captures too.
      "race:qtconcurrentrun.h\n"
      "race:QtConcurrent::RunFunctionTask\n"
      "race:QtConcurrent::StoredFunctorCall\n"
      "called_from_lib:libQt5Core.so\n"
      // The same for the memory that Qt's X11 platform plugin, its QML engine, the Quick
      // Controls and their styles (QML plugins in Qt's qml folder) free on the main thread after
      // the engine's loader thread used it.
      "race:libQt5XcbQpa.so\n"
      "race:libQt5Qml.so\n"
      "race:libQt5QuickTemplates2.so\n"
      "race:libQt5QuickControls2.so\n"
      "race:/qt5/qml/\n"
      // ...and the textures that Qt Quick's image reader thread makes of a provider's images.
      "race:libQt5Quick.so\n"
      // And for the TLS state (Qt's and OpenSSL's) that the network access manager's own thread
      // creates and the manager frees on its owner's thread.
      "race:libQt5Network.so\n"
      "race:libssl.so\n"
      "race:libcrypto.so\n"
      // Qt's event dispatcher runs on GLib, whose locks are futexes too.
      "race:libglib-2.0.so\n"
      // Fontconfig's caches, which the QML loader thread's text layout makes and the main
      // thread then locks, are published through fontconfig's own uninstrumented atomics.
      "race:libfontconfig.so\n"
      // A queued signal hands its arguments to the receiver's thread through the event queue's
      // futex lock: an image a pool thread filled and Qt Gui frees for its receiver looks raced.
      "race:libQt5Gui.so\n"
      // ...and the copy of each argument that Qt Core makes for it on the sender's thread,
      // which the receiver reads, looks like a race with that copy's construction.
      "race:QMetaType::create\n"
      // HarfBuzz publishes its list of languages, which text layout on any thread reads and
      // extends, through its own uninstrumented atomics.
      "race:libharfbuzz.so\n"
      // Qt Positioning's shapes share their paths through reference counts in its own code: a
      // polygon that a pool thread measured and let go of, freed by its last owner on the main
      // thread, looks raced with the worker's reads of its points.
      "race:libQt5Positioning.so\n"
      // QSignalSpy::wait sets a plain flag that the spied signal reads on the emitting thread.
      "race:qsignalspy.h\n"
      // PROJ shares its immutable objects (identifiers, systems) between the contexts of
      // GDAL's threads through reference counts in its own, uninstrumented code: the last
      // owner's release on one pool thread looks like a race with another thread's earlier
      // read.
      "race:libproj.so\n"
      // glibc guards its time-zone state with an internal lock that is not seen;
      // QDateTime::currentDateTime reaches it from several threads.
      "race:tzset_internal\n"
      // Mesa's software Vulkan and OpenGL drivers synchronise their worker threads with
      // futexes, and the Vulkan validation layer its own threads with locks in uninstrumented
      // code: the memory they hand over looks raced, their lock orders inverted.
      "race:libvulkan_lvp.so\n"
      "race:swrast_dri.so\n"
      "race:libVkLayer_khronos_validation.so\n"
      "deadlock:libVkLayer_khronos_validation.so\n";
}
