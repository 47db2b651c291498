/* A minimal XDND drag source for the tests: offers URIs to an X window at a root point and
   drops them there. Usage: xdnd_drop WINDOW_ID ROOT_X ROOT_Y URI... or xdnd_drop WINDOW_ID ROOT_X ROOT_Y @FILE,
   FILE holding the URIs one a line (read, then removed: a long list does not fit a command line);
   exit status 0 when the target took them. */
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
static Display *d; static Window src, dst;
static Atom A(const char *n) { return XInternAtom(d, n, False); }
static void send_cm(Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent e = {0};
    e.xclient.type = ClientMessage; e.xclient.window = dst; e.xclient.message_type = type;
    e.xclient.format = 32; e.xclient.data.l[0] = l0; e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2; e.xclient.data.l[3] = l3; e.xclient.data.l[4] = l4;
    XSendEvent(d, dst, False, NoEventMask, &e); XFlush(d);
}
/* The URI list as the drop hands it over, each URI ended by CR LF. */
static char *uri_list(int argc, char **argv) {
    size_t size = 1, used = 0; char *list;
    if (argv[4][0] == '@') {
        FILE *f = fopen(argv[4] + 1, "rb"); if (!f) return NULL;
        fseek(f, 0, SEEK_END); long length = ftell(f); fseek(f, 0, SEEK_SET);
        char *text = calloc((size_t)length + 1, 1); list = calloc(2 * (size_t)length + 1, 1);
        if (fread(text, 1, (size_t)length, f) != (size_t)length) { fclose(f); return NULL; }
        fclose(f); remove(argv[4] + 1);
        for (char *line = strtok(text, "\r\n"); line; line = strtok(NULL, "\r\n")) used += sprintf(list + used, "%s\r\n", line);
        free(text); return list;
    }
    for (int i = 4; i < argc; ++i) size += strlen(argv[i]) + 2;
    list = calloc(size, 1);
    for (int i = 4; i < argc; ++i) used += sprintf(list + used, "%s\r\n", argv[i]);
    return list;
}
int main(int argc, char **argv) {
    if (argc < 5) { fprintf(stderr, "usage\n"); return 2; }
    char *buf = uri_list(argc, argv);
    if (!buf) { fprintf(stderr, "no URI list\n"); return 2; }
    d = XOpenDisplay(NULL); dst = strtoul(argv[1], NULL, 0);
    int x = atoi(argv[2]), y = atoi(argv[3]);
    src = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, A("XdndSelection"), src, CurrentTime);
    send_cm(A("XdndEnter"), src, 5L << 24, A("text/uri-list"), None, None);
    send_cm(A("XdndPosition"), src, 0, (x << 16) | y, CurrentTime, A("XdndActionCopy"));
    time_t start = time(NULL); int dropped = 0;
    while (time(NULL) - start < 10) {
        if (!XPending(d)) { struct timespec ts = {0, 10000000}; nanosleep(&ts, NULL); continue; }
        XEvent e; XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == A("XdndStatus")) {
            printf("XdndStatus accept=%ld action=%s\n", e.xclient.data.l[1] & 1,
                   e.xclient.data.l[4] ? XGetAtomName(d, e.xclient.data.l[4]) : "None");
            if (!dropped) { send_cm(A("XdndDrop"), src, 0, CurrentTime, 0, 0); dropped = 1; }
        } else if (e.type == SelectionRequest) {
            XSelectionRequestEvent *r = &e.xselectionrequest; XEvent n = {0};
            printf("SelectionRequest target=%s\n", XGetAtomName(d, r->target));
            XChangeProperty(d, r->requestor, r->property, r->target, 8, PropModeReplace, (unsigned char *)buf, strlen(buf));
            n.xselection.type = SelectionNotify; n.xselection.requestor = r->requestor; n.xselection.selection = r->selection;
            n.xselection.target = r->target; n.xselection.property = r->property; n.xselection.time = r->time;
            XSendEvent(d, r->requestor, False, NoEventMask, &n); XFlush(d);
        } else if (e.type == ClientMessage && e.xclient.message_type == A("XdndFinished")) {
            printf("XdndFinished accepted=%ld\n", e.xclient.data.l[1] & 1); return (e.xclient.data.l[1] & 1) ? 0 : 3;
        }
    }
    printf("timeout\n"); return 1;
}
