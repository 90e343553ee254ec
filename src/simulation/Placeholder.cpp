// The simulation layer's code arrives with the simulation run.
namespace tv::simulation_layer {
int placeholder() { return 0; }
}
