/* Linked into the program of the sanitizer build only (KOVA_SANITIZE).
 * The GL driver that a window loads keeps state for the whole process in its
 * own globals and does not free it when it is unloaded at exit; once its code
 * is unmapped, LeakSanitizer can neither reach that memory nor name the
 * library, and reports it as a leak of an unknown module. Libraries therefore
 * stay loaded until the process ends, where they would be unmapped anyway. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
