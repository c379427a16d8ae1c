/* Preloaded into every program of `make test-asan`: libraries are never unloaded.
 * The graphics driver is loaded and unloaded with each window; what it keeps for good is only
 * reported when the program ends, by which time its code is gone and LeakSanitizer can neither
 * name it nor match a suppression against it. Kept loaded, every report names its library. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
