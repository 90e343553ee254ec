// The runs arrive in their own files beside this one.
namespace tv::runs_layer {
int placeholder() { return 0; }
}
