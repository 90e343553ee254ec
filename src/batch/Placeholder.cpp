// The batch layer's code arrives with the batch run.
namespace tv::batch_layer {
int placeholder() { return 0; }
}
