#pragma once

// What a script holds of the drawing's objects and layers: `Liste_Objet(i)` and `Tab_Layers(i)`
// answer one of these, and its properties read and write the object's or layer's own fields.
// Fields whose change would leave the object list and the layers disagreeing (an object's layer,
// a layer's range) are read only. Every write marks the run as having changed the drawing, so
// that the run is one undo step. A script finds their names without regard to letter case, as
// it finds the drawing window's.

#include <QObject>

#include <memory>

class Objet_Dessin;
class Layer;

class ObjetScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(double CLine READ cLine WRITE setCLine)
    Q_PROPERTY(double CFond READ cFond WRITE setCFond)
    Q_PROPERTY(double TrLine READ trLine WRITE setTrLine)
    Q_PROPERTY(double TrFond READ trFond WRITE setTrFond)
    Q_PROPERTY(double Ep_Trait READ epTrait WRITE setEpTrait)
    Q_PROPERTY(double Ech_Obj READ echObj WRITE setEchObj)
    Q_PROPERTY(bool isSelected READ selected)
    Q_PROPERTY(bool isGrouped READ grouped)
    Q_PROPERTY(double Num_Layer READ numLayer)
    Q_PROPERTY(double Min_x READ minX)
    Q_PROPERTY(double Min_y READ minY)
    Q_PROPERTY(double Max_x READ maxX)
    Q_PROPERTY(double Max_y READ maxY)
public:
    explicit ObjetScript(std::shared_ptr<Objet_Dessin> object);

    const std::shared_ptr<Objet_Dessin>& Objet() const { return O; }

    // The coordinates of point i; -1 outside the object's points.
    Q_INVOKABLE double LPointsX(double i) const;
    Q_INVOKABLE double LPointsY(double i) const;

private:
    double cLine() const;
    void setCLine(double v);
    double cFond() const;
    void setCFond(double v);
    double trLine() const;
    void setTrLine(double v);
    double trFond() const;
    void setTrFond(double v);
    double epTrait() const;
    void setEpTrait(double v);
    double echObj() const;
    void setEchObj(double v);
    bool selected() const;
    bool grouped() const;
    double numLayer() const;
    double minX() const;
    double minY() const;
    double maxX() const;
    double maxY() const;

    std::shared_ptr<Objet_Dessin> O;
};

class LayerScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Fl_Visible READ visible WRITE setVisible)
    Q_PROPERTY(QString NameLayer READ name WRITE setName)
    Q_PROPERTY(double first_object READ first)
    Q_PROPERTY(double nombre_object READ count)
public:
    explicit LayerScript(std::shared_ptr<Layer> layer);

private:
    bool visible() const;
    void setVisible(bool v);
    QString name() const;
    void setName(const QString& v);
    double first() const;
    double count() const;

    std::shared_ptr<Layer> L;
};
